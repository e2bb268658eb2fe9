#ifndef WORLD_MAP_MAPFORMAT_H
#define WORLD_MAP_MAPFORMAT_H

#include <cstddef>

// The constants of the map file format. Maps already shipped were written with these values:
// the client reads, and gcmap in tools/ writes, through this one header.
namespace QZRM {
namespace MapFormat {

// tile width and height (2 + 2), cell width and height (1 + 1), rows and columns (2 + 2),
// map height and width (4 + 4)
constexpr size_t kHeaderSize = 18;
// x and y (4 + 4), width and height (2 + 2), then width x height pixel bytes
constexpr size_t kMaskHeaderSize = 12;
// A mask pixel byte of this value lies inside the mask; every other value outside.
constexpr unsigned char kMaskInside = 1;
// Inside a mask the scenery is drawn again at this strength (of 255) over what walks behind.
constexpr unsigned char kMaskAlpha = 221;

// Tile pictures: the map path without its extension, then this suffix with the tile index
// (counted from the top-left tile, row by row); the JPEG wins when both exist.
constexpr const char* kJpegTileSuffix = "_%d.jpg";
constexpr const char* kPngTileSuffix = "_%d.png";
// Picture names are formatted into a buffer of this size, so they hold at most one byte less.
constexpr size_t kTileNameBufferSize = 64;

// Limits a file must keep before anything is allocated for it. Tile indices and counts are
// 16-bit, mask tags hold x in 15 bits and y in 16.
constexpr unsigned kMaxTileCount = 0xFFFF;
constexpr size_t kMaxCellCount = size_t(1) << 24;
constexpr unsigned kMaxMaskTagX = 0x7FFF;
constexpr unsigned kMaxMaskTagY = 0xFFFF;

} // namespace MapFormat
} // namespace QZRM

#endif
