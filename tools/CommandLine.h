#ifndef TOOLS_COMMANDLINE_H
#define TOOLS_COMMANDLINE_H

#include <string>
#include <vector>

namespace tools {

// Every tool answers these words, wherever they stand on its command line, with its usage on
// standard output and exit code 0.
inline bool asksForHelp(const std::vector<std::string>& args)
{
    for (const std::string& arg : args)
    {
        if (arg == "--help" || arg == "-h")
        {
            return true;
        }
    }
    return false;
}

} // namespace tools

#endif
