#ifndef TOOLS_RESOURCETOOL_H
#define TOOLS_RESOURCETOOL_H

#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

// The commands of gcresource: every resource format of the client, written with the
// client's own codecs and settings (engine_changes/resource/ResourceFormat.h).
class ResourceTool
{
public:
    // args without the program name. 0 on success; 2 with the usage text for bad arguments;
    // 1 when reading, converting or writing fails.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static const char* usage();
};

} // namespace tools

#endif
