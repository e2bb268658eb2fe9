/*
 * Runs a TCP server on the loopback address whose event loop has a thread of its own, for tests
 * that need a game server to talk to. Bytes read from a client are cut into frames, decoded,
 * recorded and handed to the builder; its packet is packed, framed and queued in the way the
 * current reply mode asks for. Callbacks on the loop thread and calls from the test's thread share
 * the connections and settings under m_mutex. Sending may happen on either thread, but a socket is
 * closed on the loop thread, or by stop() once that thread has been joined.
 */
#include "loopback/GamePeer.h"

#include "net/WireSettings.h"

#include "base/Deflater.h"

#include <event2/event.h>
#include <event2/listener.h>
#include <event2/thread.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace loopback {

// Lives on in m_connections after its socket is closed, so that the indexes of rawReceived() and
// proxyReceived() hold and the raw pointer given to its events and timer stays valid.
struct GamePeer::Connection
{
    GamePeer* peer = nullptr;
    int fd = -1;
    struct event* readEvent = nullptr;
    struct event* writeEvent = nullptr;
    // Cleared by closeConnection() only: after end() it stays true until the loop has read the end
    // of the stream.
    bool open = true;
    bool framesStarted = false;
    // Never set back to true: after one bad frame there is no search for the next head.
    bool parseable = true;
    // what the client sent, and the proxy text before its first frame: the first bytes only
    std::string raw;
    std::string proxy;
    // the frame being read
    std::string pending;
    // Rest of a split frame, held here until the timer of Reply::SplitFrame fires.
    std::string secondHalf;
    // written as the client takes it: the bytes from outboxStart on
    std::string outbox;
    size_t outboxStart = 0;
    // shut the socket down once the outbox is written
    bool endWhenSent = false;
    // a flood goes on as the client takes it, numbered from floodCount
    bool flooding = false;
    int floodId = 0;
    uint32_t floodCount = 0;
    // Counts bytes put into the outbox, not bytes the client has taken.
    uint64_t floodWritten = 0;

    size_t waiting() const { return outbox.size() - outboxStart; }
};

namespace {

uint8_t outboundAddend(uint64_t j)
{
    return static_cast<uint8_t>(
        ((j + WireSettings::kOutboundOffsetA) * (j + WireSettings::kOutboundOffsetB)) %
        WireSettings::kOutboundModulus);
}

// Counts positions from 1, so i = 0 is tested as p = 1. A position divisible by both moduli takes
// the first addend. The last case is negative, which is why the result is an int.
int inboundAddend(uint64_t i)
{
    uint64_t p = i + 1;
    if (p % WireSettings::kInboundFirstModulus == 0)
    {
        return WireSettings::kInboundFirstAddend;
    }
    if (p % WireSettings::kInboundSecondModulus == 0)
    {
        return WireSettings::kInboundSecondAddend;
    }
    // The remainder becomes an int before the minus sign applies; negated as a uint64_t it would
    // wrap to a huge value.
    return -static_cast<int>((WireSettings::kInboundMultiplier * p) %
                             WireSettings::kInboundModulus);
}

// Bytes to add to one kept record, up to the bound of what it keeps.
void keep(std::string& record, const char* data, size_t length, size_t bound)
{
    // With a bound of 10 and 8 bytes kept, a piece of 5 adds 2. Testing the size first matters
    // when the bound was lowered below what is already kept: the subtraction would wrap.
    if (record.size() < bound)
    {
        record.append(data, std::min(length, bound - record.size()));
    }
}

// A flood refills the outbox up to this much at a time, as the client takes it.
constexpr size_t kFloodChunkBytes = 256u << 10;

// Writes the low size bytes, highest first: 258 in two bytes gives 01 02. Higher bits are dropped,
// so 65536 in two bytes gives 00 00.
std::string bigEndian(uint64_t value, int size)
{
    std::string bytes;
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
    {
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
    return bytes;
}

}

// The threading call must come before start() creates the event base, because libevent gives locks
// only to bases made after it. The static makes it run once per process.
GamePeer::GamePeer()
    : m_builder(&GamePeer::echoReply)
{
    // push() and closeConnections() add events from the test's thread
    static bool s_threadsReady = (evthread_use_pthreads() == 0);
    (void)s_threadsReady;
}

// A std::thread that is still joinable when destroyed terminates the process, so the loop has to
// be ended first.
GamePeer::~GamePeer()
{
    stop();
}

// On false, whatever was already created stays in the members, and stop() releases it.
bool GamePeer::start(int port)
{
    // Without this check the cast to 16 bits would turn 65536 into 0, which asks for any free
    // port.
    if (port < 0 || port > 65535)
    {
        return false;
    }
    m_base = event_base_new();
    if (!m_base)
    {
        return false;
    }
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    // Reusable, so the sample services can start again at once on the port they just left.
    // Accepted sockets are non-blocking: a client that never reads holds only its own outbox.
    m_listener = evconnlistener_new_bind(m_base, &GamePeer::onAccept, this,
                                         LEV_OPT_CLOSE_ON_FREE | LEV_OPT_REUSEABLE, -1,
                                         reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (!m_listener)
    {
        return false;
    }
    // With port 0 the kernel picks the number, so the real one is read back from the socket.
    sockaddr_in bound;
    socklen_t boundLength = sizeof bound;
    getsockname(evconnlistener_get_fd(m_listener), reinterpret_cast<sockaddr*>(&bound),
                &boundLength);
    m_port = ntohs(bound.sin_port);

    int fds[2];
    // The pipe is how stop() wakes the loop: a byte written at one end makes the other readable,
    // and the handler breaks the loop from its own thread.
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        return false;
    }
    m_stopRead = fds[0];
    m_stopWrite = fds[1];
    m_stopEvent = event_new(
        m_base, m_stopRead, EV_READ,
        [](int, short, void* base) { event_base_loopbreak(static_cast<event_base*>(base)); },
        m_base);
    event_add(m_stopEvent, nullptr);
    // Started last: the listener and the stop event are already pending, so the dispatch does not
    // return at once for want of events.
    m_thread = std::thread([this]() { event_base_dispatch(m_base); });
    return true;
}

// May be called again: the thread is no longer joinable, closed connections are passed over and
// freed members are null. The records of the connections can still be read afterwards.
void GamePeer::stop()
{
    if (m_thread.joinable())
    {
        char byte = 1;
        ssize_t written = write(m_stopWrite, &byte, 1);
        (void)written;
        // Joined before the mutex is taken, since a callback still running may be waiting for it
        // and the join would then never return.
        m_thread.join();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& connection : m_connections)
    {
        closeConnection(*connection);
    }
    // Events and listener go before the base they are registered with. Freeing the listener also
    // closes its socket.
    if (m_stopEvent)
    {
        event_free(m_stopEvent);
        m_stopEvent = nullptr;
    }
    if (m_listener)
    {
        evconnlistener_free(m_listener);
        m_listener = nullptr;
    }
    if (m_base)
    {
        event_base_free(m_base);
        m_base = nullptr;
    }
    // Setting -1 keeps a later stop() from closing a descriptor number that has since been given
    // to something else.
    for (int* fd : {&m_stopRead, &m_stopWrite})
    {
        if (*fd >= 0)
        {
            close(*fd);
            *fd = -1;
        }
    }
}

// Read anew for each request, so it changes the answer to the next one; a flood already running
// goes on.
void GamePeer::setReply(Reply reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reply = reply;
}

// Looked up for each frame built, so it also changes the further frames of a running flood.
void GamePeer::setPacking(Packing packing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packing = packing;
}

// The builder runs on the loop thread with m_mutex held, so it must not call a method of this peer
// that locks: the mutex is not recursive. An empty function falls back to echoReply(), and an
// empty packet means no reply.
void GamePeer::setBuilder(Builder builder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_builder = std::move(builder);
}

void GamePeer::setManyFrameCount(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_manyFrameCount = count;
}

// Sent unframed, as it stands, to connections accepted from now on; an empty one sends nothing.
void GamePeer::setGreeting(const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_greeting = bytes;
}

// Bounds the raw bytes and the proxy text of a connection separately. A lower value stops further
// growth but does not shorten what is kept.
void GamePeer::setMaximumKeptBytes(size_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_maximumKeptBytes = bytes;
}

void GamePeer::setMaximumQueuedBytes(size_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_maximumQueuedBytes = bytes;
}

// Goes to the connection accepted last, without framing or encoding. If that one is closed, the
// bytes are dropped rather than sent to an older one.
void GamePeer::push(const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_connections.empty())
    {
        queue(*m_connections.back(), bytes);
    }
}

// Returns without waiting: output still queued, a running flood included, goes out first, and the
// loop thread closes the sockets later. openConnectionCount() can therefore lag behind.
void GamePeer::closeConnections()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& connection : m_connections)
    {
        endWhenSent(*connection);
    }
}

// Counts closed connections too, as none is removed from the list.
int GamePeer::connectionCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_connections.size());
}

int GamePeer::openConnectionCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (auto& connection : m_connections)
    {
        count += connection->open ? 1 : 0;
    }
    return count;
}

std::vector<std::string> GamePeer::requests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.all();
}

// Connections are numbered from 0 in the order they were accepted; an unknown number gives an
// empty string.
std::string GamePeer::rawReceived(int connection)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (connection < 0 || connection >= static_cast<int>(m_connections.size()))
    {
        return std::string();
    }
    return m_connections[static_cast<size_t>(connection)]->raw;
}

std::string GamePeer::proxyReceived(int connection)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (connection < 0 || connection >= static_cast<int>(m_connections.size()))
    {
        return std::string();
    }
    return m_connections[static_cast<size_t>(connection)]->proxy;
}

void GamePeer::onAccept(evconnlistener* listener, int fd, struct sockaddr* address, int length,
                        void* self)
{
    GamePeer* peer = static_cast<GamePeer*>(self);
    std::unique_ptr<Connection> connection(new Connection());
    connection->peer = peer;
    connection->fd = fd;
    connection->readEvent =
        event_new(peer->m_base, fd, EV_READ | EV_PERSIST, &GamePeer::onReadable, connection.get());
    connection->writeEvent =
        event_new(peer->m_base, fd, EV_WRITE | EV_PERSIST, &GamePeer::onWritable, connection.get());
    // Only reading is armed here. flush() adds the write event when the socket takes no more;
    // armed all the time, it would fire without pause on an idle socket.
    event_add(connection->readEvent, nullptr);
    std::lock_guard<std::mutex> lock(peer->m_mutex);
    peer->m_connections.push_back(std::move(connection));
    peer->queue(*peer->m_connections.back(), peer->m_greeting);
}

void GamePeer::onReadable(int fd, short what, void* self)
{
    Connection* connection = static_cast<Connection*>(self);
    GamePeer* peer = connection->peer;
    char buffer[16384];
    ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
    {
        return;
    }
    std::lock_guard<std::mutex> lock(peer->m_mutex);
    // Zero means the client closed its side or end() shut the socket down; both are cleaned up
    // here.
    if (got <= 0)
    {
        peer->closeConnection(*connection);
        return;
    }
    peer->onData(*connection, buffer, static_cast<size_t>(got));
}

void GamePeer::onWritable(int fd, short what, void* self)
{
    Connection* connection = static_cast<Connection*>(self);
    std::lock_guard<std::mutex> lock(connection->peer->m_mutex);
    connection->peer->flush(*connection);
}

void GamePeer::onData(Connection& connection, const char* data, size_t length)
{
    keep(connection.raw, data, length, m_maximumKeptBytes);
    size_t framesAt = 0;
    if (!connection.framesStarted)
    {
        // The first byte equal to kFrameHead ends the proxy text. Five text bytes before it give
        // framesAt = 5; with no head in the data framesAt is length, so nothing reaches pending.
        const void* head = std::memchr(data, WireSettings::kFrameHead, length);
        framesAt = head ? static_cast<size_t>(static_cast<const char*>(head) - data) : length;
        keep(connection.proxy, data, framesAt, m_maximumKeptBytes);
        connection.framesStarted = head != nullptr;
    }
    // once the frames do not parse, only the first raw bytes are kept
    if (connection.parseable)
    {
        connection.pending.append(data + framesAt, length - framesAt);
    }
    // One read may bring several frames or a part of one, so this goes on until less than a whole
    // frame is left for the next read.
    while (connection.parseable && connection.open &&
           connection.pending.size() >= WireSettings::kFrameOverhead)
    {
        const std::string& p = connection.pending;
        // The casts to unsigned char keep bytes above 0x7F from being sign-extended. 00 00 01 02
        // gives 258.
        uint32_t bodyLength = (static_cast<uint32_t>(static_cast<unsigned char>(p[1])) << 24) |
                              (static_cast<uint32_t>(static_cast<unsigned char>(p[2])) << 16) |
                              (static_cast<uint32_t>(static_cast<unsigned char>(p[3])) << 8) |
                              static_cast<uint32_t>(static_cast<unsigned char>(p[4]));
        // Tested before the body is waited for, so a length out of range never makes the peer
        // collect that many bytes.
        if (static_cast<unsigned char>(p[0]) != WireSettings::kFrameHead || bodyLength == 0 ||
            bodyLength > WireSettings::kMaxBodyLength)
        {
            connection.parseable = false; // unfinished frames: only the raw bytes are kept
            connection.pending.clear();
            break;
        }
        if (p.size() < bodyLength + WireSettings::kFrameOverhead)
        {
            break;
        }
        if (static_cast<unsigned char>(p[WireSettings::kFrameHeaderLength + bodyLength]) !=
            WireSettings::kFrameTail)
        {
            connection.parseable = false;
            connection.pending.clear();
            break;
        }
        std::string request =
            decodeRequestBody(p.substr(WireSettings::kFrameHeaderLength, bodyLength));
        // p refers to pending, so the body had to be copied out before this erase moves the next
        // frame to the front.
        connection.pending.erase(0, bodyLength + WireSettings::kFrameOverhead);
        // Recorded before the answer, so requests that get no reply are listed as well.
        m_requests.add(request, request.size());
        answer(connection, request);
    }
}

void GamePeer::answer(Connection& connection, const std::string& request)
{
    const std::string packet = m_builder ? m_builder(request) : echoReply(request);
    if (packet.empty())
    {
        return;
    }
    std::string reply = replyFrame(packet, m_packing);
    switch (m_reply)
    {
    case Reply::Echo:
        queue(connection, reply);
        break;
    case Reply::Silent:
        break;
    case Reply::BadHead:
        reply[0] = 0x00;
        queue(connection, reply);
        break;
    case Reply::BadTail:
        reply[reply.size() - 1] = 0x00;
        queue(connection, reply);
        break;
    case Reply::TooLong:
    {
        // Announces one byte more than the largest body but sends only eight and no tail, so the
        // length alone has to give it away.
        std::string head = std::string(1, static_cast<char>(WireSettings::kFrameHead)) +
                           bigEndian(WireSettings::kMaxBodyLength + 1, 4) + std::string(8, '\x02');
        queue(connection, head);
        break;
    }
    case Reply::SplitFrame:
    {
        // A reply of 11 bytes goes out as 5 and then, 30 ms later, 6.
        size_t half = reply.size() / 2;
        queue(connection, reply.substr(0, half));
        connection.secondHalf = reply.substr(half);
        timeval later = {0, 30000};
        // The timer is not cancelled when the connection closes, so onSecondHalf() checks that it
        // is still open.
        event_base_once(m_base, -1, EV_TIMEOUT, &GamePeer::onSecondHalf, &connection, &later);
        break;
    }
    case Reply::ManyFrames:
    {
        std::string burst;
        for (int i = 0; i < m_manyFrameCount; ++i)
        {
            burst += reply;
        }
        // Queued as one string, so the bound on queued bytes is applied once to what is left of
        // the whole burst.
        queue(connection, burst);
        break;
    }
    case Reply::CloseMidFrame:
        queue(connection, reply.substr(0, reply.size() / 2));
        endWhenSent(connection);
        break;
    case Reply::Flood:
    {
        // Uses echoReply() whatever the builder made: it returns at least two bytes, so both id
        // bytes exist. A request starting 01 02 floods with id 259.
        std::string packet = echoReply(request);
        connection.flooding = true;
        connection.floodId =
            (static_cast<unsigned char>(packet[0]) << 8) | static_cast<unsigned char>(packet[1]);
        flush(connection);
        break;
    }
    }
}

void GamePeer::refillFlood(Connection& connection)
{
    // A client that never gives up would take the flood for ever: past a few times its
    // queue bound the peer stops, and the test fails on the missing end instead of the
    // machine running out of memory.
    const uint64_t limit = 4 * WireSettings::kMaxQueuedReceiveBytes;
    // Whole frames are added, so both limits can be overrun by part of one frame.
    while (connection.waiting() < kFloodChunkBytes && connection.floodWritten < limit)
    {
        const std::string reply =
            replyFrame(floodPacket(connection.floodId, connection.floodCount++), m_packing);
        // Appended directly, since queue() would call flush(), which is the caller here.
        connection.outbox += reply;
        connection.floodWritten += reply.size();
    }
    if (connection.floodWritten >= limit)
    {
        connection.flooding = false;
    }
}

void GamePeer::onSecondHalf(int fd, short what, void* self)
{
    Connection* connection = static_cast<Connection*>(self);
    std::lock_guard<std::mutex> lock(connection->peer->m_mutex);
    if (connection->open)
    {
        connection->peer->queue(*connection, connection->secondHalf);
    }
}

// Needs m_mutex held, as do the other methods that take a Connection. Sending is tried at once,
// from whichever thread calls.
void GamePeer::queue(Connection& connection, const std::string& bytes)
{
    if (!connection.open || bytes.empty())
    {
        return;
    }
    connection.outbox += bytes;
    flush(connection);
    // Measured after the flush, so only what the socket did not take counts: with a bound of 1000,
    // 1500 queued bytes of which 600 were taken leave 900 and the connection goes on.
    if (connection.waiting() > m_maximumQueuedBytes)
    {
        // a client that does not read what it asked for
        end(connection);
    }
}

// Sends until the outbox is empty, the socket is full or the send fails. A full socket arms the
// write event, and onWritable() then continues from outboxStart.
void GamePeer::flush(Connection& connection)
{
    while (connection.open)
    {
        // Refilling only an empty outbox keeps a flood's memory to about one chunk, however slowly
        // the client reads.
        if (connection.waiting() == 0 && connection.flooding)
        {
            refillFlood(connection);
        }
        if (connection.waiting() == 0)
        {
            connection.outbox.clear();
            connection.outboxStart = 0;
            // Plain event_del() may wait for a running callback of this event, and that callback
            // may be waiting for the mutex held here: a deadlock.
            event_del_noblock(connection.writeEvent);
            if (connection.endWhenSent)
            {
                end(connection);
            }
            return;
        }
        // MSG_NOSIGNAL turns a send to a closed client into an error instead of a SIGPIPE, which
        // would end the process; MSG_DONTWAIT keeps the mutex from being held through a blocking
        // send.
        const ssize_t written =
            send(connection.fd, connection.outbox.data() + connection.outboxStart,
                 connection.waiting(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        {
            event_add(connection.writeEvent, nullptr);
            return;
        }
        if (written <= 0)
        {
            end(connection);
            return;
        }
        connection.outboxStart += static_cast<size_t>(written);
        // Of 100 bytes, 40 sent only move outboxStart; 51 sent drop the written part. Waiting for
        // half keeps small writes from shifting a large remainder each time.
        if (connection.outboxStart > connection.outbox.size() / 2)
        {
            connection.outbox.erase(0, connection.outboxStart);
            connection.outboxStart = 0;
        }
    }
}

// With nothing waiting, the flush ends the connection at once.
void GamePeer::endWhenSent(Connection& connection)
{
    if (connection.open)
    {
        connection.endWhenSent = true;
        flush(connection);
    }
}

void GamePeer::end(Connection& connection)
{
    // From any thread: the peer's loop reads the end and closes the socket there, the one
    // thread that frees the connection's events.
    connection.flooding = false;
    connection.outbox.clear();
    connection.outboxStart = 0;
    event_del_noblock(connection.writeEvent);
    // Not close(): the descriptor number must stay taken while the loop still has events on it.
    // The shutdown makes the socket readable, and recv() returns 0 once any buffered data is read.
    shutdown(connection.fd, SHUT_RDWR);
}

// For the loop thread, or for stop() after the join. A second call does nothing, so the descriptor
// is closed once.
void GamePeer::closeConnection(Connection& connection)
{
    if (!connection.open)
    {
        return;
    }
    connection.open = false;
    // Freed before the descriptor is closed, so libevent unregisters a descriptor that is still
    // valid.
    for (struct event** e : {&connection.readEvent, &connection.writeEvent})
    {
        if (*e)
        {
            event_free(*e);
            *e = nullptr;
        }
    }
    close(connection.fd);
    // what it recorded stays; what it was working on goes
    std::string().swap(connection.pending);
    // Swapping with an empty string gives the memory back, which clear() need not do; closed
    // connections stay in the list.
    std::string().swap(connection.outbox);
    std::string().swap(connection.secondHalf);
    connection.outboxStart = 0;
    connection.flooding = false;
}

// The length counts the body only: 3 body bytes make a frame of 1 + 4 + 3 + 1 = 9.
std::string GamePeer::frame(const std::string& body)
{
    return std::string(1, static_cast<char>(WireSettings::kFrameHead)) + bigEndian(body.size(), 4) +
           body + std::string(1, static_cast<char>(WireSettings::kFrameTail));
}

// Packs first, then shifts each payload byte by its position. The flag goes in front unshifted and
// is not counted in the positions; it tells plain from packed, but not zlib from gzip.
std::string GamePeer::serverBody(const std::string& packet, Packing packing)
{
    std::string payload =
        packing == Packing::Plain ? packet : deflate(packet, packing == Packing::Gzip);
    for (size_t i = 0; i < payload.size(); ++i)
    {
        // The cast keeps the low eight bits: a byte of 250 with an addend of -10 becomes 260, sent
        // as 4.
        payload[i] = static_cast<char>(static_cast<unsigned char>(payload[i]) - inboundAddend(i));
    }
    char flag = packing == Packing::Plain ? static_cast<char>(WireSettings::kFlagPlain) : 1;
    return std::string(1, flag) + payload;
}

std::string GamePeer::replyFrame(const std::string& packet, Packing packing)
{
    return frame(serverBody(packet, packing));
}

// The flag byte is not in this packet; serverBody() adds it. Were the largest body 100 bytes, the
// filler would be 91, the packet 99 and the plain body 100. Packed, the body has another size.
std::string GamePeer::floodPacket(int replyId, uint32_t count)
{
    // Flag byte + id + count + text length + filler = the protocol's largest body.
    const size_t filler = WireSettings::kMaxBodyLength - 1 - 2 - 4 - 2;
    return bigEndian(static_cast<uint64_t>(replyId), 2) + bigEndian(count, 4) +
           bigEndian(filler, 2) + std::string(filler, 'f');
}

// Answers with the id raised by one and the rest unchanged: 00 05 61 becomes 00 06 61, and FF FF
// wraps to 00 00. A request too short for an id gets two zero bytes.
std::string GamePeer::echoReply(const std::string& request)
{
    if (request.size() < 2)
    {
        return std::string(2, '\0');
    }
    int id = (static_cast<unsigned char>(request[0]) << 8) | static_cast<unsigned char>(request[1]);
    return bigEndian(static_cast<uint64_t>(id + 1), 2) + request.substr(2);
}

// Requests carry no flag byte, so the shift starts at the first byte and restarts with each frame.
// Differences wrap in eight bits: 3 less 5 gives 254.
std::string GamePeer::decodeRequestBody(const std::string& body)
{
    std::string packet = body;
    for (size_t j = 0; j < packet.size(); ++j)
    {
        packet[j] = static_cast<char>(static_cast<unsigned char>(packet[j]) - outboundAddend(j));
    }
    return packet;
}

std::string GamePeer::deflate(const std::string& bytes, bool gzip)
{
    return base::Deflater::deflate(bytes, gzip ? base::Deflater::Framing::Gzip
                                               : base::Deflater::Framing::Zlib);
}

// Negative values go out in two's complement: -1 in four bytes is FF FF FF FF.
ServerPacket& ServerPacket::number(int64_t value, int size)
{
    m_bytes += bigEndian(static_cast<uint64_t>(value), size);
    return *this;
}

// The prefix counts bytes, not characters, and has room for 65535: "ab" becomes 00 02 61 62.
ServerPacket& ServerPacket::text(const std::string& value)
{
    m_bytes += bigEndian(value.size(), 2) + value;
    return *this;
}

// One byte of format and a four-byte length come first: three bytes in format 1 start with 01 00
// 00 00 03.
ServerPacket& ServerPacket::image(int format, const std::string& bytes)
{
    m_bytes += bigEndian(static_cast<uint64_t>(format), 1) + bigEndian(bytes.size(), 4) + bytes;
    return *this;
}

} // namespace loopback
