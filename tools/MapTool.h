#ifndef TOOLS_MAPTOOL_H
#define TOOLS_MAPTOOL_H

#include <ostream>
#include <string>
#include <vector>

namespace tools {

// The command line of gcmap: reads the pictures and the cell grid, hands them to MapWriter.
class MapTool
{
public:
    // 0 on success, 1 when the map cannot be written, 2 for a bad command line.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static const char* usage();
};

} // namespace tools

#endif
