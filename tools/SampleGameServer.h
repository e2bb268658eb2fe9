#ifndef TOOLS_SAMPLEGAMESERVER_H
#define TOOLS_SAMPLEGAMESERVER_H

#include "loopback/GamePeer.h"
#include "tools/SampleProtocol.h"

#include <functional>
#include <string>

namespace tools {

// The sample game server: the loopback game server answering the sample protocol (see the
// sample package's "script/tour/protocol.lua"). It greets every connection, echoes a ping's
// fields, tells a player who asks to enter a map which map and where, and echoes chat. What
// is not in the protocol, or does not parse, gets no answer and a line in the log.
class SampleGameServer
{
public:
    struct World
    {
        std::string serverName = "示例服务器";
        std::string welcome = "欢迎来到示例世界";
        // The map to enter, by its path in the package, and the player's point on it: the
        // sample's meadow, on the path at its west edge.
        std::string mapPath = "map/meadow.map";
        int x = 260;
        int y = 394;
    };
    using Log = std::function<void(const std::string& line)>;

    SampleGameServer(const SampleProtocol& protocol, const World& world, Log log = nullptr);

    // Binds 127.0.0.1 at the port (0: any free one).
    bool start(int port = 0);
    void stop();
    int port() const { return m_peer.port(); }
    const World& world() const { return m_world; }
    // The peer underneath, for what it records.
    loopback::GamePeer& peer() { return m_peer; }

    // The packet every connection gets first.
    std::string greeting() const;
    // The answer to one request packet (id and fields); empty for none.
    std::string reply(const std::string& request) const;

private:
    void log(const std::string& line) const;

    SampleProtocol m_protocol;
    World m_world;
    Log m_log;
    loopback::GamePeer m_peer;
};

} // namespace tools

#endif
