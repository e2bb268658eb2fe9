#ifndef TOOLS_SERVICESTOOL_H
#define TOOLS_SERVICESTOOL_H

#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

// The program gcservices: the sample services (SampleServices) on 127.0.0.1 until SIGINT,
// SIGTERM or SIGHUP, or, with --stop-with-parent, until the process that started it ends.
class ServicesTool
{
public:
    // args without the program name. 0 once stopped; 2 with the usage text for bad
    // arguments; 1 when the services cannot read their setup or listen.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static const char* usage();
};

} // namespace tools

#endif
