/*
 * Gives a test its own resource root and fills it with maps, archives and raw files, all addressed
 * by paths relative to that root. The free functions make the input: pictures with known colours
 * and a map header from text rows. writeMap and writeArchive report a failure to the test as well
 * as returning it, whereas writeFile and removeFile only return it.
 */
#include "world/support/MapFiles.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "CCFileUtils.h"
#include "common/Files.h"
#include "tools/ZipWriter.h"

USING_NS_CC;

namespace worldtest {

MapPackage::MapPackage()
    : m_folder("maps")
{
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    // The old root must be read before it is replaced, as the destructor puts it back.
    m_oldRoot = files->getResourceRootPath();
    files->setResourceRootPath(m_folder.path());
}

MapPackage::~MapPackage()
{
    // The destructor body runs before m_folder is destroyed, so the root stops pointing at the
    // folder first.
    CCFileUtils::sharedFileUtils()->setResourceRootPath(m_oldRoot);
}

tools::MapWriter::Options MapPackage::plainTiles(unsigned tileWidth, unsigned tileHeight)
{
    tools::MapWriter::Options options;
    options.tileWidth = tileWidth;
    options.tileHeight = tileHeight;
    options.jpegTiles = false;
    options.scrambled = false;
    return options;
}

bool MapPackage::writeMap(const std::string& path, const Picture& scenery, const QZRM::MapFile& map)
{
    return writeMap(path, scenery, map, plainTiles());
}

bool MapPackage::writeMap(const std::string& path, const Picture& scenery, const QZRM::MapFile& map,
                          const tools::MapWriter::Options& options)
{
    // Makes the parent folder first: "a/b/town" needs "a/b", and a path without a slash uses the
    // scratch folder itself.
    m_folder.folder(path.find('/') == std::string::npos ? "." : path.substr(0, path.rfind('/')));
    std::vector<std::string> written;
    std::string error;
    const bool ok = tools::MapWriter::write(fullPath(path), scenery, map, options, written, error);
    EXPECT_TRUE(ok) << error;
    return ok;
}

bool MapPackage::writeArchive(const std::string& path, const std::string& entryName,
                              const std::vector<unsigned char>& entry)
{
    m_folder.folder(path.find('/') == std::string::npos ? "." : path.substr(0, path.rfind('/')));
    std::string error;
    const bool ok = tools::ZipWriter::write(
        fullPath(path), {{entryName, std::string(entry.begin(), entry.end())}}, error);
    EXPECT_TRUE(ok) << error;
    return ok;
}

bool MapPackage::writeFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    return gctest::writeFile(fullPath(path), bytes);
}

bool MapPackage::removeFile(const std::string& path)
{
    return std::remove(fullPath(path).c_str()) == 0;
}

Picture solidPicture(int width, int height, const unsigned char rgba[4])
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    for (int i = 0; i < width * height; ++i)
    {
        picture.rgba.insert(picture.rgba.end(), rgba, rgba + 4);
    }
    return picture;
}

Picture quadrantPicture(int width, int height)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // With an odd size the right and bottom halves get the extra pixel: width 5 splits at
            // 2, leaving 2 columns left and 3 right. Each colour channel is lit in its own
            // quadrant and in the bottom right one, which makes that white.
            const bool right = x >= width / 2, bottom = y >= height / 2;
            const unsigned char r = (!right && !bottom) || (right && bottom) ? 255 : 0;
            const unsigned char g = (right && !bottom) || (right && bottom) ? 255 : 0;
            const unsigned char b = (!right && bottom) || (right && bottom) ? 255 : 0;
            picture.rgba.insert(picture.rgba.end(), {r, g, b, 255});
        }
    }
    return picture;
}

// Cells are stored row after row with no padding, while columns comes from the first row alone, so
// the rows must be equally long. cellSize must fit in 8 bits, at most 255.
QZRM::MapFile mapOfCells(const std::vector<std::string>& rows, unsigned cellSize)
{
    QZRM::MapFile map;
    map.cellWidth = static_cast<uint8_t>(cellSize);
    map.cellHeight = static_cast<uint8_t>(cellSize);
    map.rows = static_cast<uint16_t>(rows.size());
    map.columns = static_cast<uint16_t>(rows.empty() ? 0 : rows[0].size());
    for (const std::string& row : rows)
    {
        for (char c : row)
        {
            map.cells.push_back(c == '#' ? 1 : 0);
        }
    }
    return map;
}

} // namespace worldtest
