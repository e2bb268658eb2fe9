#ifndef TESTS_WORLD_SUPPORT_MAPFILES_H
#define TESTS_WORLD_SUPPORT_MAPFILES_H

#include <string>
#include <vector>

#include "common/ScratchFolder.h"
#include "tools/MapWriter.h"
#include "world/map/MapFile.h"

// Map packages for the map tests: a scratch folder that is the resource root while it lives,
// with maps written into it as the client reads them (by the tools' own writer) or damaged
// on purpose.
namespace worldtest {

using Picture = tools::MapWriter::Picture;

class MapPackage
{
public:
    MapPackage();
    ~MapPackage();
    MapPackage(const MapPackage&) = delete;
    MapPackage& operator=(const MapPackage&) = delete;

    // Writes the map at the relative path with plain tiles; false (a test failure) when it cannot.
    bool writeMap(const std::string& path, const Picture& scenery, const QZRM::MapFile& map);
    bool writeMap(const std::string& path, const Picture& scenery, const QZRM::MapFile& map,
                  const tools::MapWriter::Options& options);
    // A zip archive at the relative path holding one entry with these bytes.
    bool writeArchive(const std::string& path, const std::string& entryName,
                      const std::vector<unsigned char>& entry);
    bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes);
    bool removeFile(const std::string& path);

    std::string fullPath(const std::string& path) const { return m_folder.file(path); }

    static tools::MapWriter::Options plainTiles(unsigned tileWidth = 32, unsigned tileHeight = 32);

private:
    gctest::ScratchFolder m_folder;
    std::string m_oldRoot;
};

// A picture of one colour.
Picture solidPicture(int width, int height, const unsigned char rgba[4]);
// A picture whose four quadrants are red (top left), green (top right), blue (bottom left) and
// white (bottom right).
Picture quadrantPicture(int width, int height);

// The header of a map whose cells are given as text rows ('#' blocked), cells of cellSize.
QZRM::MapFile mapOfCells(const std::vector<std::string>& rows, unsigned cellSize);

} // namespace worldtest

#endif
