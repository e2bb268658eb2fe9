#ifndef TOOLS_MAPWRITER_H
#define TOOLS_MAPWRITER_H

#include <string>
#include <vector>

#include "tools/TextureWriter.h"
#include "world/map/MapFile.h"

namespace tools {

// Writes a map as the client reads it: the map file (a zip archive holding one entry named
// like the file, the records of QZRM::MapFile) and its tile pictures beside it, cut from one
// picture of the whole map. Cells come from a text grid or a cell picture, masks from a mask
// picture.
class MapWriter
{
public:
    using Picture = TextureWriter::Picture;

    struct Options
    {
        unsigned tileWidth = 256;
        unsigned tileHeight = 256;
        bool jpegTiles = true;
        int jpegQuality = 90;
        // Tile pictures are stored scrambled, as the client reads its pictures.
        bool scrambled = true;
    };

    // Cells from text: one line a row (the top row first), '#' blocked, '.' or ' ' open; every
    // line as long as the first. False with a reason in error.
    static bool cellsFromText(const std::string& text, QZRM::MapFile& map, std::string& error);
    // Cells of the given grid from a picture laid over it (any size): a cell is blocked when the
    // pixel under its centre is opaque and dark.
    static void cellsFromPicture(const Picture& picture, unsigned rows, unsigned columns,
                                 QZRM::MapFile& map);
    // One mask for each region of touching opaque pixels of a picture of the map's size.
    static std::vector<QZRM::MapMaskRecord> masksFromPicture(const Picture& picture);

    // Writes the map file at mapPath and the tiles beside it (mapPath without its extension,
    // then "_<index>.jpg" or ".png"), the map's size and tile size taken from the scenery and
    // the options; map holds the cell size, the cells and the masks. The files written are
    // listed in written.
    static bool write(const std::string& mapPath, const Picture& scenery, QZRM::MapFile map,
                      const Options& options, std::vector<std::string>& written,
                      std::string& error);

    // The area of a picture at (left, top), padded with transparent black where it lies outside.
    static Picture cut(const Picture& picture, int left, int top, int width, int height);
};

} // namespace tools

#endif
