/*
 * Turns pictures and text into the parts of a map and writes them out as files. cellsFromText and
 * cellsFromPicture fill the grid of a map, masksFromPicture returns records for the caller to add,
 * and write takes the finished map with the scenery picture. There the map file is written first
 * and the tiles follow one by one, each cut, encoded, scrambled if asked, and saved. No state is
 * kept between calls.
 */
#include "tools/MapWriter.h"

#include <algorithm>
#include <sstream>

#include "engine_changes/resource/ResourceFile.h"
#include "tools/ZipWriter.h"
#include "world/map/MapFormat.h"

namespace tools {

namespace {

using Bytes = std::vector<unsigned char>;

// Rows lie one after another with four bytes a pixel, so in a picture 10 wide the pixel (3, 2)
// starts at byte (2 * 10 + 3) * 4 = 92. Callers must keep x and y inside the picture.
const unsigned char* pixelAt(const MapWriter::Picture& picture, int x, int y)
{
    return &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
}

bool opaque(const unsigned char* pixel)
{
    return pixel[3] >= 128;
}

// Weighs red, green and blue by 299, 587 and 114 parts in 1000 to get a brightness of 0 to 255.
// Full red gives 76 and is dark, full green gives 149 and is not.
bool dark(const unsigned char* pixel)
{
    return (pixel[0] * 299 + pixel[1] * 587 + pixel[2] * 114) / 1000 < 128;
}

bool writeBytes(const std::string& path, const Bytes& bytes, std::string& error)
{
    if (!cocos2d::ResourceFile::writeAll(path, bytes.data(), bytes.size()))
    {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace

// A size failure leaves map as it was, but a bad row found later leaves it with the new size and
// only the cells read so far, so the map is not to be used after false.
bool MapWriter::cellsFromText(const std::string& text, QZRM::MapFile& map, std::string& error)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        // getline strips only the newline, so text with CRLF line ends would otherwise carry a
        // '\r' into the length and cell checks.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        lines.push_back(line);
    }
    // Blank lines at the end are dropped, while one in the middle stays and fails the length check
    // below. A last row of spaces is not empty and counts as open cells.
    while (!lines.empty() && lines.back().empty())
    {
        lines.pop_back();
    }
    if (lines.empty() || lines[0].empty() || lines.size() > 0xFFFF || lines[0].size() > 0xFFFF)
    {
        error = "a cell grid has 1 to 65535 rows of 1 to 65535 cells";
        return false;
    }
    map.rows = static_cast<uint16_t>(lines.size());
    map.columns = static_cast<uint16_t>(lines[0].size());
    map.cells.clear();
    for (size_t row = 0; row < lines.size(); ++row)
    {
        if (lines[row].size() != lines[0].size())
        {
            error =
                "row " + std::to_string(row + 1) + " of the cell grid is not as long as the first";
            return false;
        }
        for (char c : lines[row])
        {
            if (c != '#' && c != '.' && c != ' ')
            {
                error = "row " + std::to_string(row + 1) + " of the cell grid holds '" +
                        std::string(1, c) + "' (cells are '#' blocked, '.' or ' ' open)";
                return false;
            }
            map.cells.push_back(c == '#' ? 1 : 0);
        }
    }
    return true;
}

// Samples one pixel for each cell, with no averaging: a picture 100 wide under 4 columns is read
// at x = 12, 37, 62 and 87. The half added to the index keeps the last sample inside the picture.
void MapWriter::cellsFromPicture(const Picture& picture, unsigned rows, unsigned columns,
                                 QZRM::MapFile& map)
{
    map.rows = static_cast<uint16_t>(rows);
    map.columns = static_cast<uint16_t>(columns);
    map.cells.assign(static_cast<size_t>(rows) * columns, 0);
    if (picture.width <= 0 || picture.height <= 0)
    {
        return;
    }
    for (unsigned row = 0; row < rows; ++row)
    {
        for (unsigned column = 0; column < columns; ++column)
        {
            const int x = static_cast<int>((column + 0.5) * picture.width / columns);
            const int y = static_cast<int>((row + 0.5) * picture.height / rows);
            const unsigned char* pixel = pixelAt(picture, x, y);
            map.cells[static_cast<size_t>(row) * columns + column] =
                opaque(pixel) && dark(pixel) ? 1 : 0;
        }
    }
}

// Scans the rows from the top and floods a region from each opaque pixel not yet claimed, so masks
// come in the order in which their first pixels are met. Bounding boxes may overlap, which is why
// a mask marks just its own region's pixels.
std::vector<QZRM::MapMaskRecord> MapWriter::masksFromPicture(const Picture& picture)
{
    std::vector<QZRM::MapMaskRecord> masks;
    const int width = picture.width, height = picture.height;
    // Holds the index of the mask that claimed each pixel, or -1. Transparent pixels keep -1 too,
    // so a test for unclaimed pixels needs the opacity test beside it.
    std::vector<int> region(static_cast<size_t>(width) * height, -1);
    std::vector<std::pair<int, int>> pending;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            if (region[static_cast<size_t>(y) * width + x] >= 0 || !opaque(pixelAt(picture, x, y)))
            {
                continue;
            }
            // flood the region of touching opaque pixels, noting its bounds
            const int id = static_cast<int>(masks.size());
            int left = x, right = x, top = y, bottom = y;
            std::vector<std::pair<int, int>> members;
            pending.assign(1, std::make_pair(x, y));
            // Pixels are claimed when queued, not when taken out, so each enters pending once.
            region[static_cast<size_t>(y) * width + x] = id;
            while (!pending.empty())
            {
                const std::pair<int, int> p = pending.back();
                pending.pop_back();
                members.push_back(p);
                left = std::min(left, p.first);
                right = std::max(right, p.first);
                top = std::min(top, p.second);
                bottom = std::max(bottom, p.second);
                // Pixels that meet only at a corner do not touch, so they end up in different
                // masks unless other pixels join them.
                const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& d : around)
                {
                    const int nx = p.first + d[0], ny = p.second + d[1];
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                    {
                        continue;
                    }
                    int& mark = region[static_cast<size_t>(ny) * width + nx];
                    if (mark < 0 && opaque(pixelAt(picture, nx, ny)))
                    {
                        mark = id;
                        pending.push_back(std::make_pair(nx, ny));
                    }
                }
            }
            // Pixels (2, 1), (2, 2) and (3, 2) give a 2 x 2 mask at (2, 1) where index 1, the
            // corner (3, 1), stays 0.
            QZRM::MapMaskRecord mask;
            mask.x = static_cast<uint32_t>(left);
            mask.y = static_cast<uint32_t>(top);
            mask.width = static_cast<uint16_t>(right - left + 1);
            mask.height = static_cast<uint16_t>(bottom - top + 1);
            mask.pixels.assign(static_cast<size_t>(mask.width) * mask.height, 0);
            for (const std::pair<int, int>& p : members)
            {
                mask.pixels[static_cast<size_t>(p.second - top) * mask.width + (p.first - left)] =
                    QZRM::MapFormat::kMaskInside;
            }
            masks.push_back(mask);
        }
    }
    return masks;
}

MapWriter::Picture MapWriter::cut(const Picture& picture, int left, int top, int width, int height)
{
    Picture piece;
    piece.width = width;
    piece.height = height;
    piece.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y)
    {
        const int sy = top + y;
        if (sy < 0 || sy >= picture.height)
        {
            continue;
        }
        for (int x = 0; x < width; ++x)
        {
            const int sx = left + x;
            if (sx >= 0 && sx < picture.width)
            {
                std::copy(pixelAt(picture, sx, sy), pixelAt(picture, sx, sy) + 4,
                          &piece.rgba[(static_cast<size_t>(y) * width + x) * 4]);
            }
        }
    }
    return piece;
}

// map is a copy, so the sizes set here do not reach the caller's map. A failure part way does not
// remove files already saved; written lists those, as each name is added after its file is
// written.
bool MapWriter::write(const std::string& mapPath, const Picture& scenery, QZRM::MapFile map,
                      const Options& options, std::vector<std::string>& written, std::string& error)
{
    written.clear();
    if (options.tileWidth == 0 || options.tileHeight == 0 || options.tileWidth > 0xFFFF ||
        options.tileHeight > 0xFFFF)
    {
        error = "tiles are 1 to 65535 pixels wide and high";
        return false;
    }
    map.tileWidth = static_cast<uint16_t>(options.tileWidth);
    map.tileHeight = static_cast<uint16_t>(options.tileHeight);
    map.mapWidth = static_cast<uint32_t>(scenery.width);
    map.mapHeight = static_cast<uint32_t>(scenery.height);
    Bytes entry;
    if (!map.encode(entry, error))
    {
        return false;
    }
    if (!ZipWriter::write(
            mapPath, {{QZRM::MapFile::entryName(mapPath), std::string(entry.begin(), entry.end())}},
            error))
    {
        return false;
    }
    written.push_back(mapPath);
    // The client stacks the tile rows from the map's bottom edge up, so the tiles are cut
    // from the bottom of the picture; the top row may reach above it.
    const std::string base = QZRM::MapFile::baseName(mapPath);
    const unsigned tileRows = map.tileRows(), tileColumns = map.tileColumns();
    for (unsigned row = 0; row < tileRows; ++row)
    {
        for (unsigned column = 0; column < tileColumns; ++column)
        {
            // With scenery 600 high and three rows of 256, the tops are -168, 88 and 344, so row 0
            // starts with 168 blank lines. The unsigned product is cast before the subtraction so
            // that the result can go below zero.
            const int top =
                scenery.height - static_cast<int>((tileRows - row) * options.tileHeight);
            const Picture tile =
                cut(scenery, static_cast<int>(column * options.tileWidth), top,
                    static_cast<int>(options.tileWidth), static_cast<int>(options.tileHeight));
            // Tiles are numbered from the top left along each row, though the grid is aligned to
            // the bottom.
            const std::string name =
                QZRM::MapFile::tileName(base, row * tileColumns + column, options.jpegTiles);
            Bytes picture, file;
            const bool encoded =
                options.jpegTiles
                    ? TextureWriter::encodeJpeg(tile, options.jpegQuality, picture, error)
                    : TextureWriter::encodePng(tile, picture, error);
            if (!encoded)
            {
                return false;
            }
            if (options.scrambled)
            {
                if (!TextureWriter::encode(picture, name, TextureWriter::Options(), file, error))
                {
                    return false;
                }
            }
            else
            {
                file = picture;
            }
            if (!writeBytes(name, file, error))
            {
                return false;
            }
            written.push_back(name);
        }
    }
    return true;
}

} // namespace tools
