#ifndef TOOLS_SAMPLEPROTOCOL_H
#define TOOLS_SAMPLEPROTOCOL_H

#include <string>

namespace tools {

// The packet ids of the sample game protocol, read from the sample package's Lua module
// "script/tour/protocol.lua", the one place that names them and lays out their fields, so the
// sample game server and the sample scripts cannot disagree.
struct SampleProtocol
{
    static constexpr const char* kModulePath = "script/tour/protocol.lua";

    int ping = 0;
    int pong = 0;
    int greeting = 0;
    int enterMap = 0;
    int mapEntered = 0;
    int chat = 0;
    int chatEcho = 0;

    // Runs the module in a Lua state without any library (it is data only) and takes the ids
    // from the table it returns. False, with the reason, when the module does not run, or an
    // id is missing, not an integer from 1 to 32767, or named twice.
    static bool read(const std::string& path, SampleProtocol& protocol, std::string& error);
};

} // namespace tools

#endif
