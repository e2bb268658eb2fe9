#include "tools/MapTool.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine_changes/resource/ResourceFile.h"
#include "tools/MapWriter.h"
#include "tools/SampleMap.h"

namespace tools {

namespace {

bool readFile(const std::string& path, std::string& bytes)
{
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(cocos2d::ResourceFile::readAll(path, &size));
    bytes.assign(data ? reinterpret_cast<const char*>(data.get()) : "", data ? size : 0);
    return data != nullptr;
}

bool readPicture(const std::string& path, MapWriter::Picture& picture, std::string& error)
{
    std::string bytes;
    if (!readFile(path, bytes))
    {
        error = "cannot read " + path;
        return false;
    }
    if (!TextureWriter::decodePng(std::vector<unsigned char>(bytes.begin(), bytes.end()), picture,
                                  error))
    {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool parseSize(const std::string& text, unsigned& width, unsigned& height)
{
    unsigned w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%u%c%u%c", &w, &x, &h, &rest) != 3 || x != 'x' || w == 0 ||
        h == 0)
    {
        return false;
    }
    width = w;
    height = h;
    return true;
}

unsigned covering(unsigned length, unsigned part)
{
    return length / part + (length % part ? 1 : 0);
}

} // namespace

namespace {

// A picture stored as the client reads its PNGs: scrambled.
bool writeScrambledPicture(const Picture& picture, const std::string& path, std::string& error)
{
    std::vector<unsigned char> file;
    if (!TextureWriter::encode(picture.png(), path, TextureWriter::Options(), file, error))
    {
        return false;
    }
    if (!cocos2d::ResourceFile::writeAll(path, file.data(), file.size()))
    {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// The sample package's map, hero and marker, written below the package folder.
int writeSample(const std::string& folder, std::ostream& out, std::ostream& err)
{
    std::error_code made;
    std::filesystem::create_directories(folder + "/map", made);
    const SampleMap sample = sampleMap();
    MapWriter::Options options;
    options.tileWidth = kSampleMapTileSize;
    options.tileHeight = kSampleMapTileSize;
    QZRM::MapFile map = sample.cells;
    const MapWriter::Picture masks{sample.masks.width(), sample.masks.height(),
                                   sample.masks.rgba()};
    map.masks = MapWriter::masksFromPicture(masks);
    const MapWriter::Picture scenery{sample.scenery.width(), sample.scenery.height(),
                                     sample.scenery.rgba()};
    std::vector<std::string> written;
    std::string error;
    if (!MapWriter::write(folder + "/" + kSampleMapPath, scenery, map, options, written, error) ||
        !writeScrambledPicture(sample.hero, folder + "/" + kSampleHeroPath, error) ||
        !writeScrambledPicture(sample.marker, folder + "/" + kSampleMarkerPath, error))
    {
        err << "gcmap: " << error << "\n";
        return 1;
    }
    out << kSampleMapPath << ": " << map.columns << " x " << map.rows << " cells, "
        << map.masks.size() << " masks, " << written.size() - 1 << " tiles; " << kSampleHeroPath
        << ": " << sample.hero.width() / sample.heroFrameWidth << " frames\n";
    return 0;
}

} // namespace

const char* MapTool::usage()
{
    return "usage: gcmap MAP --picture SCENERY.png [--tile WxH] [--cell WxH]\n"
           "             [--grid CELLS.txt | --cells CELLS.png] [--masks MASKS.png]\n"
           "             [--png] [--quality N] [--plain]\n"
           "Writes the map file MAP (a zip archive holding one entry named like MAP) and its tile\n"
           "pictures beside it (MAP without its extension, then _<index>.jpg), cut from SCENERY, "
           "whose\n"
           "size is the map's.\n"
           "  --tile WxH       tile size in pixels (default 256x256)\n"
           "  --cell WxH       cell size in pixels, 1 to 255 (default 16x16)\n"
           "  --grid FILE      the cells as text: one line a row, the top row first, '#' blocked, "
           "'.' open\n"
           "  --cells FILE     the cells from a picture laid over the grid: dark opaque pixels "
           "block\n"
           "                   (without --grid or --cells every cell is open and the grid covers "
           "the map)\n"
           "  --masks FILE     a picture of the map's size: each region of opaque pixels becomes a "
           "mask\n"
           "                   that draws the scenery over what walks behind it\n"
           "  --png            PNG tiles instead of JPEG; --quality N: JPEG quality (default 90)\n"
           "  --plain          tiles stored plain instead of scrambled\n"
           "       gcmap sample FOLDER\n"
           "Writes the sample package's map (map/meadow.map and its tiles), the hero its player "
           "shows\n"
           "(map/hero.png) and the walk marker (map/marker.png) below FOLDER, as the client reads "
           "them.\n";
}

int MapTool::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() == 2 && args[0] == "sample")
    {
        return writeSample(args[1], out, err);
    }
    std::string mapPath, picturePath, gridPath, cellsPath, masksPath;
    unsigned cellWidth = 16, cellHeight = 16;
    MapWriter::Options options;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--picture" && hasValue)
        {
            picturePath = args[++i];
        }
        else if (arg == "--grid" && hasValue)
        {
            gridPath = args[++i];
        }
        else if (arg == "--cells" && hasValue)
        {
            cellsPath = args[++i];
        }
        else if (arg == "--masks" && hasValue)
        {
            masksPath = args[++i];
        }
        else if (arg == "--tile" && hasValue)
        {
            if (!parseSize(args[++i], options.tileWidth, options.tileHeight))
            {
                err << "gcmap: --tile takes WxH\n" << usage();
                return 2;
            }
        }
        else if (arg == "--cell" && hasValue)
        {
            if (!parseSize(args[++i], cellWidth, cellHeight) || cellWidth > 255 || cellHeight > 255)
            {
                err << "gcmap: --cell takes WxH, each 1 to 255\n" << usage();
                return 2;
            }
        }
        else if (arg == "--quality" && hasValue)
        {
            options.jpegQuality = std::atoi(args[++i].c_str());
        }
        else if (arg == "--png")
        {
            options.jpegTiles = false;
        }
        else if (arg == "--plain")
        {
            options.scrambled = false;
        }
        else if (!arg.empty() && arg[0] != '-' && mapPath.empty())
        {
            mapPath = arg;
        }
        else
        {
            err << "gcmap: unexpected argument " << arg << "\n" << usage();
            return 2;
        }
    }
    if (mapPath.empty() || picturePath.empty() || (!gridPath.empty() && !cellsPath.empty()))
    {
        err << usage();
        return 2;
    }
    std::string error;
    MapWriter::Picture scenery;
    if (!readPicture(picturePath, scenery, error))
    {
        err << "gcmap: " << error << "\n";
        return 1;
    }
    QZRM::MapFile map;
    map.cellWidth = static_cast<uint8_t>(cellWidth);
    map.cellHeight = static_cast<uint8_t>(cellHeight);
    const unsigned rows = covering(static_cast<unsigned>(scenery.height), cellHeight);
    const unsigned columns = covering(static_cast<unsigned>(scenery.width), cellWidth);
    if (!gridPath.empty())
    {
        std::string text;
        if (!readFile(gridPath, text) || !MapWriter::cellsFromText(text, map, error))
        {
            err << "gcmap: "
                << (error.empty() ? "cannot read " + gridPath : gridPath + ": " + error) << "\n";
            return 1;
        }
    }
    else if (!cellsPath.empty())
    {
        MapWriter::Picture cells;
        if (!readPicture(cellsPath, cells, error))
        {
            err << "gcmap: " << error << "\n";
            return 1;
        }
        MapWriter::cellsFromPicture(cells, rows, columns, map);
    }
    else
    {
        map.rows = static_cast<uint16_t>(rows);
        map.columns = static_cast<uint16_t>(columns);
        map.cells.assign(static_cast<size_t>(rows) * columns, 0);
    }
    if (!masksPath.empty())
    {
        MapWriter::Picture masks;
        if (!readPicture(masksPath, masks, error))
        {
            err << "gcmap: " << error << "\n";
            return 1;
        }
        if (masks.width != scenery.width || masks.height != scenery.height)
        {
            err << "gcmap: " << masksPath << " is not as large as " << picturePath << "\n";
            return 1;
        }
        map.masks = MapWriter::masksFromPicture(masks);
    }
    std::vector<std::string> written;
    if (!MapWriter::write(mapPath, scenery, map, options, written, error))
    {
        err << "gcmap: " << error << "\n";
        return 1;
    }
    out << mapPath << ": " << map.columns << " x " << map.rows << " cells, " << map.masks.size()
        << " masks, " << written.size() - 1 << " tiles\n";
    return 0;
}

} // namespace tools
