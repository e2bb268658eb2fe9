/*
 * Builds a map file and its tile pictures from a scenery picture, or writes a built-in sample.
 * run() answers help first, then the sample command, and otherwise has parseRequest fill a
 * MapRequest that writeMap carries out. writeMap gathers the scenery, the cells and the masks into
 * one map value and passes it to MapWriter, which does the cutting and saving. The helpers report
 * failure by returning false with a message in error, and writeMap and writeSample print that
 * message and return 1; bad arguments return 2.
 */
#include "tools/MapTool.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine_changes/resource/ResourceFile.h"
#include "tools/CommandLine.h"
#include "tools/MapWriter.h"
#include "tools/SampleMap.h"

namespace tools {

namespace {

bool readFile(const std::string& path, std::string& bytes)
{
    unsigned long size = 0;
    // The unique_ptr takes over the array that readAll returns and frees it with delete[]. A null
    // result makes the function empty bytes and return false.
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
        // The decoder's message does not have to name the file, so the path is put in front here.
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool parseSize(const std::string& text, unsigned& width, unsigned& height)
{
    unsigned w = 0, h = 0;
    char x = 0, rest = 0;
    // Exactly three conversions are wanted. "256x128" gives 3; "256x128p" gives 4 because rest
    // catches the extra character; "256" gives 1. Zero is refused because covering() divides by
    // the cell size. Width and height keep their old values when the text is refused.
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
    // Division rounded up, so a partly filled last cell still counts: 1000 pixels in cells of 16
    // give 62 with 8 left over, hence 63. Part must not be 0. Adding the remainder test afterwards
    // avoids the overflow that length + part - 1 could run into.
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
    // This overload reports through the error_code instead of throwing. The code is not examined;
    // if the folder is missing, the writes below are what fail.
    std::filesystem::create_directories(folder + "/map", made);
    const SampleMap sample = sampleMap();
    MapWriter::Options options;
    options.tileWidth = kSampleMapTileSize;
    options.tileHeight = kSampleMapTileSize;
    // A copy, because the sample is const and the masks still have to be added to the map.
    QZRM::MapFile map = sample.cells;
    const MapWriter::Picture masks{sample.masks.width(), sample.masks.height(),
                                   sample.masks.rgba()};
    map.masks = MapWriter::masksFromPicture(masks);
    const MapWriter::Picture scenery{sample.scenery.width(), sample.scenery.height(),
                                     sample.scenery.rgba()};
    std::vector<std::string> written;
    std::string error;
    // The chain stops at the first failure, so error holds that step's message; files written
    // before it stay on disk.
    if (!MapWriter::write(folder + "/" + kSampleMapPath, scenery, map, options, written, error) ||
        !writeScrambledPicture(sample.hero, folder + "/" + kSampleHeroPath, error) ||
        !writeScrambledPicture(sample.marker, folder + "/" + kSampleMarkerPath, error))
    {
        err << "gcmap: " << error << "\n";
        return 1;
    }
    // One entry of written is the map file itself, hence the minus one for the tiles. The hero
    // picture holds its frames side by side, so its width divided by the frame width gives their
    // number.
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
           "'.' open;\n"
           "                   the cells cover SCENERY within one cell on each side\n"
           "  --cells FILE     the cells from a picture laid over the grid: dark opaque pixels "
           "block\n"
           "                   (without --grid or --cells every cell is open and the grid covers "
           "the map)\n"
           "  --masks FILE     a picture of the map's size: each region of opaque pixels becomes a "
           "mask\n"
           "                   that draws the scenery over what walks behind it\n"
           "  --png            PNG tiles instead of JPEG; --quality N: JPEG quality (default 90)\n"
           "  --plain          tiles stored plain instead of scrambled\n"
           "  --help           this text\n"
           "       gcmap sample FOLDER\n"
           "Writes the sample package's map (map/meadow.map and its tiles), the hero its player "
           "shows\n"
           "(map/hero.png) and the walk marker (map/marker.png) below FOLDER, as the client reads "
           "them.\n";
}

namespace {

// What the command line asks gcmap to write.
struct MapRequest
{
    // An empty path means that the option was not given; parseRequest and the readers below test
    // for that.
    std::string mapPath, picturePath, gridPath, cellsPath, masksPath;
    unsigned cellWidth = 16, cellHeight = 16;
    MapWriter::Options options;
};

// 0 when the arguments make a request, else 2 with the reason and the usage on err.
int parseRequest(const std::vector<std::string>& args, MapRequest& request, std::ostream& err)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Options that take a file share one branch: path points at the request's field to fill,
        // or is null for any other argument. If such an option is repeated, the last value stands.
        std::string* path = arg == "--picture" ? &request.picturePath
                            : arg == "--grid"  ? &request.gridPath
                            : arg == "--cells" ? &request.cellsPath
                            : arg == "--masks" ? &request.masksPath
                                               : nullptr;
        // The increment consumes the value, so the loop does not see it as an argument of its own.
        // An option standing last has no value, matches no branch here and ends up refused as
        // unexpected.
        if (path && hasValue)
        {
            *path = args[++i];
        }
        else if (arg == "--tile" && hasValue)
        {
            if (!parseSize(args[++i], request.options.tileWidth, request.options.tileHeight))
            {
                err << "gcmap: --tile takes WxH\n" << MapTool::usage();
                return 2;
            }
        }
        else if (arg == "--cell" && hasValue)
        {
            // Cell sizes are stored in one byte each in the map, so 256 would turn into 0 there;
            // the limit is enforced before readCells narrows them.
            if (!parseSize(args[++i], request.cellWidth, request.cellHeight) ||
                request.cellWidth > 255 || request.cellHeight > 255)
            {
                err << "gcmap: --cell takes WxH, each 1 to 255\n" << MapTool::usage();
                return 2;
            }
        }
        else if (arg == "--quality" && hasValue)
        {
            request.options.jpegQuality = std::atoi(args[++i].c_str());
        }
        else if (arg == "--png")
        {
            request.options.jpegTiles = false;
        }
        else if (arg == "--plain")
        {
            request.options.scrambled = false;
        }
        else if (!arg.empty() && arg[0] != '-' && request.mapPath.empty())
        {
            // The first bare word is the map path. A second one finds mapPath filled, falls
            // through to the branch below and is refused.
            request.mapPath = arg;
        }
        else
        {
            err << "gcmap: unexpected argument " << arg << "\n" << MapTool::usage();
            return 2;
        }
    }
    // The map path and the scenery are required, and the cells may come from one source at most:
    // --grid together with --cells is refused rather than one silently winning.
    if (request.mapPath.empty() || request.picturePath.empty() ||
        (!request.gridPath.empty() && !request.cellsPath.empty()))
    {
        err << MapTool::usage();
        return 2;
    }
    return 0;
}

// The cells of the map: from the text grid, from the cells picture laid over the scenery's
// grid, or all open over the scenery.
bool readCells(const MapRequest& request, const MapWriter::Picture& scenery, QZRM::MapFile& map,
               std::string& error)
{
    // The casts lose nothing, since the default is 16 and parseRequest lets through 1 to 255.
    map.cellWidth = static_cast<uint8_t>(request.cellWidth);
    map.cellHeight = static_cast<uint8_t>(request.cellHeight);
    // Enough cells to cover the whole scenery: 1000 x 600 pixels with 16 x 16 cells give 63
    // columns and 38 rows, the last of each reaching past the edge. The text grid does not use
    // these counts; its shape comes from the text.
    const unsigned rows = covering(static_cast<unsigned>(scenery.height), request.cellHeight);
    const unsigned columns = covering(static_cast<unsigned>(scenery.width), request.cellWidth);
    if (!request.gridPath.empty())
    {
        std::string text;
        if (!readFile(request.gridPath, text))
        {
            error = "cannot read " + request.gridPath;
            return false;
        }
        if (!MapWriter::cellsFromText(text, map, error))
        {
            error = request.gridPath + ": " + error;
            return false;
        }
        return true;
    }
    if (!request.cellsPath.empty())
    {
        MapWriter::Picture cells;
        if (!readPicture(request.cellsPath, cells, error))
        {
            return false;
        }
        // The picture need not have the scenery's size, because the row and column counts are
        // handed over with it.
        MapWriter::cellsFromPicture(cells, rows, columns, map);
        return true;
    }
    map.rows = static_cast<uint16_t>(rows);
    map.columns = static_cast<uint16_t>(columns);
    // Zero marks an open cell. Widening rows to size_t first keeps the product from being computed
    // in unsigned int.
    map.cells.assign(static_cast<size_t>(rows) * columns, 0);
    return true;
}

// The masks of the map, from a picture of the scenery's size; none without one.
bool readMasks(const MapRequest& request, const MapWriter::Picture& scenery, QZRM::MapFile& map,
               std::string& error)
{
    if (request.masksPath.empty())
    {
        return true;
    }
    MapWriter::Picture masks;
    if (!readPicture(request.masksPath, masks, error))
    {
        return false;
    }
    // Masks are regions of the scenery itself, so the two pictures must match pixel for pixel; a
    // different size is an error and nothing is scaled.
    if (masks.width != scenery.width || masks.height != scenery.height)
    {
        error = request.masksPath + " is not as large as " + request.picturePath;
        return false;
    }
    map.masks = MapWriter::masksFromPicture(masks);
    return true;
}

int writeMap(const MapRequest& request, std::ostream& out, std::ostream& err)
{
    std::string error;
    MapWriter::Picture scenery;
    QZRM::MapFile map;
    std::vector<std::string> written;
    // The order matters: the scenery must be loaded first, because readCells takes the grid from
    // its size and readMasks compares against it. MapWriter::write comes last, so a bad input
    // picture or grid stops the command before any output is written.
    if (!readPicture(request.picturePath, scenery, error) ||
        !readCells(request, scenery, map, error) || !readMasks(request, scenery, map, error) ||
        !MapWriter::write(request.mapPath, scenery, map, request.options, written, error))
    {
        err << "gcmap: " << error << "\n";
        return 1;
    }
    out << request.mapPath << ": " << map.columns << " x " << map.rows << " cells, "
        << map.masks.size() << " masks, " << written.size() - 1 << " tiles\n";
    return 0;
}

} // namespace

int MapTool::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (asksForHelp(args))
    {
        out << usage();
        return 0;
    }
    // Taken just when a folder follows and nothing else. "sample" alone goes on to parseRequest,
    // counts as a map path there and is refused for want of --picture.
    if (args.size() == 2 && args[0] == "sample")
    {
        return writeSample(args[1], out, err);
    }
    MapRequest request;
    const int parsed = parseRequest(args, request, err);
    // A non-zero result means parseRequest has already printed the reason, so it is passed on as
    // the exit code and nothing is written.
    return parsed != 0 ? parsed : writeMap(request, out, err);
}

} // namespace tools
