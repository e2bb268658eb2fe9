/*
 * Answers request packets from a fixed world and keeps no state from one packet to the next. The
 * constructor hands the peer a finished greeting and a callback into reply, which reads the id,
 * then the fields in the order they are laid out, and builds the answer. An empty string from
 * reply means no answer, and each such case leaves a line in the log.
 */
#include "tools/SampleGameServer.h"

#include <cstdint>

namespace tools {

namespace {

// Reads a request's fields as the client lays them out; any field past the end fails.
class RequestFields
{
public:
    // Keeps a reference, so the packet must outlive the reader.
    explicit RequestFields(const std::string& packet)
        : m_packet(packet)
    {}

    // Reads size bytes, highest first, and extends the sign: FF FE with size 2 becomes 0xFFFE, is
    // shifted up by 48 bits and back down, and gives -2. A failed read leaves position and value
    // untouched.
    bool number(int size, int64_t& value)
    {
        if (size < 1 || m_at + static_cast<size_t>(size) > m_packet.size())
        {
            return false;
        }
        uint64_t bits = 0;
        for (int i = 0; i < size; ++i)
        {
            bits = (bits << 8) | static_cast<unsigned char>(m_packet[m_at++]);
        }
        // Two's complement of the field's width.
        const int unused = 64 - 8 * size;
        value = unused > 0 ? static_cast<int64_t>(bits << unused) >> unused
                           : static_cast<int64_t>(bits);
        return true;
    }

    bool text(std::string& value)
    {
        int64_t length = 0;
        // The length is signed too, so 0x8000 and above reads as negative and is refused before
        // the cast could make it huge.
        if (!number(2, length) || length < 0 ||
            m_at + static_cast<size_t>(length) > m_packet.size())
        {
            return false;
        }
        value = m_packet.substr(m_at, static_cast<size_t>(length));
        m_at += static_cast<size_t>(length);
        return true;
    }

private:
    const std::string& m_packet;
    size_t m_at = 0;
};

} // namespace

SampleGameServer::SampleGameServer(const SampleProtocol& protocol, const World& world, Log log)
    : m_protocol(protocol)
    , m_world(world)
    , m_log(std::move(log))
{
    m_peer.setGreeting(
        loopback::GamePeer::replyFrame(greeting(), loopback::GamePeer::Packing::Zlib));
    m_peer.setPacking(loopback::GamePeer::Packing::Zlib);
    // The callback holds this, so the server must stay at its address while the peer can call it.
    // m_peer is declared last and so destroyed first, before the members that reply uses.
    m_peer.setBuilder([this](const std::string& request) { return reply(request); });
}

bool SampleGameServer::start(int port)
{
    return m_peer.start(port);
}

void SampleGameServer::stop()
{
    m_peer.stop();
}

std::string SampleGameServer::greeting() const
{
    return loopback::ServerPacket(m_protocol.greeting)
        .text(m_world.welcome)
        .text(m_world.serverName)
        .bytes();
}

std::string SampleGameServer::reply(const std::string& request) const
{
    RequestFields fields(request);
    int64_t id = 0;
    if (!fields.number(2, id))
    {
        log("game: a packet without an id, not answered");
        return "";
    }
    if (id == m_protocol.ping)
    {
        // The fields go back unparsed. The id read above proves that two bytes are there, so
        // substr cannot throw.
        return loopback::ServerPacket(m_protocol.pong).bytes() + request.substr(2);
    }
    std::string player;
    if (id == m_protocol.enterMap)
    {
        if (!fields.text(player))
        {
            log("game: ENTER_MAP without a player name, not answered");
            return "";
        }
        log("game: " + player + " enters " + m_world.mapPath + " at " + std::to_string(m_world.x) +
            "," + std::to_string(m_world.y));
        return loopback::ServerPacket(m_protocol.mapEntered)
            .text(m_world.mapPath)
            .number(m_world.x, 2)
            .number(m_world.y, 2)
            .text(player)
            .bytes();
    }
    std::string message;
    if (id == m_protocol.chat)
    {
        if (!fields.text(player) || !fields.text(message))
        {
            log("game: CHAT without a player name and a message, not answered");
            return "";
        }
        log("game: " + player + " says " + message);
        return loopback::ServerPacket(m_protocol.chatEcho).text(player).text(message).bytes();
    }
    log("game: packet " + std::to_string(id) + " is not in the sample protocol, not answered");
    return "";
}

void SampleGameServer::log(const std::string& line) const
{
    // Calling an empty std::function throws, and the log is empty by default.
    if (m_log)
    {
        m_log(line);
    }
}

} // namespace tools
