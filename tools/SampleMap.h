#ifndef TOOLS_SAMPLEMAP_H
#define TOOLS_SAMPLEMAP_H

#include <string>
#include <vector>

#include "tools/Picture.h"
#include "world/map/MapFile.h"

namespace tools {

// The sample package's map, drawn here so that it can be rebuilt: a meadow crossed by dirt
// paths, with a pond, rocks and trees. The pond, the rocks and the tree trunks block their
// cells; the tree tops are masks, drawn over whoever walks behind them. Beside it, the walking
// hero the sample's player shows (a sheet of frames side by side, facing right) and the ring
// that marks where it walks to.
struct SampleMap
{
    Picture scenery;
    Picture masks;       // the tree tops, opaque, on a transparent picture of the map's size
    QZRM::MapFile cells; // cell size, rows, columns and cells (the writer adds the rest)
    Picture hero;
    int heroFrameWidth;
    Picture marker; // the ring that marks where the player walks to
};

SampleMap sampleMap();

// Where the files go below the package folder, as the sample's scripts name them.
constexpr const char* kSampleMapPath = "map/meadow.map";
constexpr const char* kSampleHeroPath = "map/hero.png";
constexpr const char* kSampleMarkerPath = "map/marker.png";
constexpr unsigned kSampleMapTileSize = 256;

} // namespace tools

#endif
