/*
 * Links script handlers to one network session at a time. The caller's thread builds a frame in
 * m_writer and sends or queues it, while callbacks on the event thread queue received bodies and
 * state codes. updateConnection(), called again and again, moves the work on: it sends a waiting
 * frame, then gives a body to the packet handler and a code to the state handler. m_receiveMutex
 * guards the received bodies, m_stateMutex the codes and the proxy text, m_sessionMutex the
 * session. StartNet() comes before connecting, since it makes the pools and the writer.
 */
#include "net/ConnectionManager.h"

#include "net/CyclePool.h"
#include "net/GameDecoder.h"
#include "net/HostLookup.h"
#include "net/NetRuntime.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/RCSession.h"
#include "net/WireSettings.h"

#include "base/Clock.h"
#include "base/Log.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char* const kModeGame = "GAME_DECODER";
const char* const kModeTxProxy = "DECODER_TX_PROXY";
const char* const kModeVxProxy = "DECODER_VX_PROXY";

const int kOutputCapacity = 4096;
const int kReceivePoolCount = 4;
const uint32_t kReceivePoolSize = 15360;
const int kSendPoolCount = 4;
const uint32_t kSendPoolSize = 4096;
const long kSlowPacketMilliseconds = 31;

ConnectionManager* s_shared = nullptr;
ConnectionManager::ScriptBridge s_bridge;
// Atomic because sendData() also runs on the event thread, from onSessionAccept().
std::atomic<uint32_t> s_flux{0};

// The fixed overhead gives tiny bodies a real cost, so a flood of them also reaches the limit.
// Queueing and removing use this same sum, so used must not change while a body is queued.
uint64_t queuedCost(const PooledBuffer* body)
{
    return static_cast<uint64_t>(body->used) + WireSettings::kQueuedBodyOverhead;
}

// Rounding to whole microseconds first keeps a fraction that is stored slightly low from losing a
// millisecond: 12.345 gives 12000 + 345000 / 1000 = 12345.
long nowMilliseconds()
{
    double seconds = base::Clock::now();
    double whole = std::floor(seconds);
    long milliseconds = static_cast<long>(whole) * 1000;
    long microseconds = static_cast<long>((seconds - whole) * 1000000.0 + 0.5);
    return milliseconds + microseconds / 1000;
}

}

// The bridge is shared by successive managers and must still be usable in
// purgeConnectionManager(), as the destructor hands handlers back through it.
void ConnectionManager::setScriptBridge(const ScriptBridge& bridge)
{
    s_bridge = bridge;
}

ConnectionManager* ConnectionManager::sharedConnectionManager()
{
    if (!s_shared)
    {
        s_shared = new ConnectionManager();
    }
    return s_shared;
}

void ConnectionManager::purgeConnectionManager()
{
    delete s_shared;
    s_shared = nullptr;
}

ConnectionManager::ConnectionManager()
    : m_receiveQueueBytes(0)
    , m_port(0)
    , m_mode(kModeTxProxy)
    , m_gameDecoder(new GameDecoder())
    , m_execHandler(0)
    , m_stateHandler(0)
    , m_packetIdHandler(0)
{
    // All three modes share one decoder; the mode still decides how SendPacket() finishes a frame
    // and whether the proxy text is sent. A name that is not in this map is refused in
    // onSessionAccept().
    m_decoders[kModeGame] = m_gameDecoder.get();
    m_decoders[kModeTxProxy] = m_gameDecoder.get();
    m_decoders[kModeVxProxy] = m_gameDecoder.get();
}

ConnectionManager::~ConnectionManager()
{
    // No event-thread call can arrive once the runtime is down.
    shutdownNet();
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_stateQueue.clear();
    }
    releaseHandler(m_execHandler);
    releaseHandler(m_stateHandler);
    m_writer.reset();
    m_reader.reset();
    // Queued buffers go back while the pools still exist. SendPacket() queues nothing without
    // m_sendPool, so a waiting frame implies a pool to return it to.
    for (PooledBuffer* buffer : m_receiveQueue)
    {
        recycleReceived(buffer);
    }
    m_receiveQueue.clear();
    m_receiveQueueBytes = 0;
    for (PooledBuffer* buffer : m_sendQueue)
    {
        m_sendPool->put(buffer);
    }
    m_sendQueue.clear();
    m_receivePool.reset();
    m_sendPool.reset();
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_session.reset();
}

// May be called again: the pools and the writer are kept, the reader is closed, and the host and
// port are cleared.
int ConnectionManager::StartNet()
{
    if (m_reader)
    {
        m_reader->close();
    }
    m_host.clear();
    m_port = 0;
    // The pools are made once: buffers of the queues may still belong to them.
    if (!m_receivePool)
    {
        m_receivePool.reset(new CyclePool(kReceivePoolCount, kReceivePoolSize));
    }
    if (!m_sendPool)
    {
        m_sendPool.reset(new CyclePool(kSendPoolCount, kSendPoolSize));
    }
    // The pools have to exist by now, since onPacket() drops bodies without a receive pool.
    initNet(this, 1);
    if (!m_writer)
    {
        m_writer.reset(new PacketWriter(kOutputCapacity));
    }
    m_writer->reset();
    return 1;
}

// Returns a copy taken under the lock, so a caller checks and uses one and the same session even
// if onSessionAccept() replaces m_session meanwhile.
Session ConnectionManager::currentSession() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return m_session;
}

bool ConnectionManager::isConnected() const
{
    Session session = currentSession();
    return session && session->isConnected();
}

// Gives 0 for a null host or a port below 1. Otherwise a connected session is closed first, and
// the result is that of connectRemote().
int ConnectionManager::ConnectToHost(const char* host, int port, const char* mode)
{
    if (!host || port < 1)
    {
        return 0;
    }
    m_host = host;
    m_port = port;
    Session session = currentSession();
    if (session && session->isConnected())
    {
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            // Codes of the earlier session that were not handled yet are dropped.
            m_stateQueue.clear();
        }
        base::Log::write("conn reset,close front conn!");
        // Queued on the event thread before the connect below, so its close code comes
        // before the new session's accept.
        session->close();
    }
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        // Set before connecting, as onSessionAccept() looks up the decoder by this mode. Null
        // becomes an empty name, which has no decoder, so the session would be refused.
        m_mode = mode ? mode : "";
    }
    return connectRemote(host, port);
}

void ConnectionManager::closeSession()
{
    base::Log::write("Client close");
    Session session = currentSession();
    if (session && session->isConnected())
    {
        session->close();
        base::Log::write("Client Close connect");
    }
}

// A packet is built by PacketPrepare(), then the add calls, then SendPacket(). Before StartNet()
// there is no writer and these calls do nothing.
void ConnectionManager::PacketPrepare(int packetId)
{
    if (m_writer)
    {
        m_writer->prepare(packetId);
    }
}

void ConnectionManager::PacketAddNum(int64_t value, int size)
{
    if (m_writer)
    {
        m_writer->addNumber(value, size);
    }
}

void ConnectionManager::PacketAddString(const char* text, int length)
{
    if (m_writer)
    {
        m_writer->addString(text, length);
    }
}

void ConnectionManager::SendPacket()
{
    if (!m_writer)
    {
        return;
    }
    // The handler runs before finish(), while the frame is still being built.
    if (m_packetIdHandler != 0 && s_bridge.executePacketIdHandler)
    {
        s_bridge.executePacketIdHandler(m_packetIdHandler);
    }
    // in DECODER_VX_PROXY mode a frame goes out as built: zero length, no tail, no transform
    m_writer->finish(m_mode != kModeVxProxy);
    const unsigned char* frame = m_writer->bytes();
    int size = m_writer->size();
    Session session = currentSession();
    bool connected = session && session->isConnected();
    // A frame goes straight out only when none is waiting; otherwise it would overtake the queued
    // ones.
    if (connected && m_sendQueue.empty())
    {
        sendData(frame, size, true);
        return;
    }
    if (!connected)
    {
        // Reported at once, yet the frame is still queued below and waits for a connected session.
        queueState(CONN_STATE_EXCEPTION, true);
    }
    if (!m_sendPool || size <= 0)
    {
        return;
    }
    // A frame larger than the pool's buffers gets one of its own rather than being lost.
    PooledBuffer* buffer = m_sendPool->getAtLeast(static_cast<uint32_t>(size));
    std::memcpy(buffer->data, frame, static_cast<size_t>(size));
    buffer->used = size;
    m_sendQueue.push_back(buffer);
}

// lock is false when the caller already holds m_stateMutex, as onSessionAccept() does when it
// calls sendData(); a std::mutex must not be locked twice by one thread.
void ConnectionManager::queueState(int code, bool lock)
{
    if (lock)
    {
        std::lock_guard<std::mutex> guard(m_stateMutex);
        m_stateQueue.push_back(code);
    }
    else
    {
        m_stateQueue.push_back(code);
    }
}

void ConnectionManager::sendData(const unsigned char* bytes, int length, bool lock)
{
    if (!bytes || length == 0)
    {
        return;
    }
    Session session = currentSession();
    if (!session || !session->isConnected())
    {
        queueState(CONN_STATE_EXCEPTION, lock);
        return;
    }
    session->send(bytes, length);
    s_flux += static_cast<uint32_t>(length);
}

// Meant for use inside the packet handler: processReceivedPacket() opens the reader before the
// handler and closes it afterwards. Before the first packet there is no reader and the result is
// 0.
int64_t ConnectionManager::UnpackNumber(int size)
{
    return m_reader ? m_reader->readNumber(size) : 0;
}

std::string ConnectionManager::UnpackString()
{
    return m_reader ? m_reader->readString() : std::string();
}

// Both pointers must be non-null, as they are dereferenced once a reader exists.
bool ConnectionManager::UnpackImage(int* format, std::vector<unsigned char>* bytes)
{
    return m_reader && m_reader->readImage(*format, *bytes);
}

uint32_t ConnectionManager::getCurFlux()
{
    // Reads and clears in one step, so bytes the other thread counts meanwhile fall into the next
    // reading instead of being lost.
    return s_flux.exchange(0);
}

std::string ConnectionManager::GetHostIP(const char* name)
{
    std::string address = HostLookup::firstIPv4Address(name);
    if (!address.empty())
    {
        base::Log::write("host ip is " + address);
    }
    return address;
}

void ConnectionManager::setProxyStr(const char* text)
{
    // onSessionAccept() reads the text on the event thread under this lock. A new text takes
    // effect at the next accept in DECODER_TX_PROXY mode, and null clears it.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_proxy = text ? text : "";
}

// 0 stands for no handler. The reference lets the field itself be cleared, so a second call does
// nothing.
void ConnectionManager::releaseHandler(int& handler)
{
    if (handler != 0 && s_bridge.removeScriptHandler)
    {
        s_bridge.removeScriptHandler(handler);
    }
    handler = 0;
}

void ConnectionManager::registerScriptExecHandler(int handler)
{
    releaseHandler(m_execHandler);
    m_execHandler = handler;
}

void ConnectionManager::unregisterScriptExecHandler()
{
    releaseHandler(m_execHandler);
}

void ConnectionManager::registerConnStateHandler(int handler)
{
    releaseHandler(m_stateHandler);
    m_stateHandler = handler;
}

void ConnectionManager::unregisterConnStateHandler()
{
    releaseHandler(m_stateHandler);
}

void ConnectionManager::registerScriptPacketIdHandler(int handler)
{
    releaseHandler(m_packetIdHandler);
    m_packetIdHandler = handler;
}

void ConnectionManager::unregisterScriptPacketIdHandler()
{
    releaseHandler(m_packetIdHandler);
}

// Handles at most one item of each kind per call. With three bodies and one close code waiting,
// the first call delivers the first body and the close code; the other two bodies follow in later
// calls.
void ConnectionManager::updateConnection()
{
    sendQueuedPacket();
    processReceivedPacket();
    processConnState();
}

void ConnectionManager::sendQueuedPacket()
{
    // Checked before a frame is taken out, so frames stay queued while no session is connected.
    if (m_sendQueue.empty() || !isConnected())
    {
        return;
    }
    PooledBuffer* buffer = m_sendQueue.front();
    m_sendQueue.pop_front();
    sendData(buffer->data, buffer->used, true);
    m_sendPool->put(buffer);
}

void ConnectionManager::processReceivedPacket()
{
    long started = nowMilliseconds();
    PooledBuffer* body = nullptr;
    {
        // The lock covers just the removal, so the event thread can queue more bodies while the
        // handler runs.
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        if (!m_receiveQueue.empty())
        {
            body = m_receiveQueue.front();
            m_receiveQueue.pop_front();
            m_receiveQueueBytes -= queuedCost(body);
        }
    }
    int packetId = 0;
    if (body)
    {
        if (!m_reader)
        {
            m_reader.reset(new PacketReader());
        }
        // Received bytes are counted when they are handled, not on arrival, with the length of the
        // frame header added.
        s_flux += static_cast<uint32_t>(body->used) + WireSettings::kFrameHeaderLength;
        packetId = m_reader->open(body->data, static_cast<uint32_t>(body->used));
        if (m_execHandler != 0 && s_bridge.executeNetPacketHandler)
        {
            s_bridge.executeNetPacketHandler(m_execHandler, packetId);
        }
        // the packet can no longer be read once its handler has run
        m_reader->close();
        recycleReceived(body);
    }
    long elapsed = nowMilliseconds() - started;
    if (elapsed >= kSlowPacketMilliseconds)
    {
        char line[128];
        std::snprintf(line, sizeof line,
                      "connect manager exe pack const time: %ld milliSecond,packet=%d", elapsed,
                      packetId);
        base::Log::write(line);
    }
}

void ConnectionManager::processConnState()
{
    int code = 0;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_stateQueue.empty())
        {
            return;
        }
        // Taken out under the lock but handled after it, so the handler may call ConnectToHost()
        // or SendPacket(), which can lock m_stateMutex themselves. Without a handler the code is
        // dropped.
        code = m_stateQueue.front();
        m_stateQueue.pop_front();
    }
    if (m_stateHandler != 0 && s_bridge.executeConnStateHandler)
    {
        s_bridge.executeConnStateHandler(m_stateHandler, code);
    }
}

size_t ConnectionManager::pendingPacketCount()
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    return m_receiveQueue.size();
}

uint64_t ConnectionManager::pendingPacketBytes()
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    return m_receiveQueueBytes;
}

size_t ConnectionManager::pendingStateCount()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_stateQueue.size();
}

void ConnectionManager::recycleReceived(PooledBuffer* buffer)
{
    if (m_receivePool)
    {
        m_receivePool->put(buffer);
    }
    else
    {
        CyclePool::freeUnpooled(buffer);
    }
}

// m_sessionMutex is taken here while m_stateMutex is held, so no code may take the two in the
// opposite order, or the threads could deadlock.
void ConnectionManager::onSessionAccept(const Session& session)
{
    bool refused = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        // Codes queued before this accept are dropped, so the state handler does not see them
        // after the new session is up.
        m_stateQueue.clear();
        auto found = m_decoders.find(m_mode);
        if (found != m_decoders.end())
        {
            {
                std::lock_guard<std::mutex> sessionLock(m_sessionMutex);
                // Stored before the proxy text is sent, because sendData() fetches the session
                // from m_session.
                m_session = session;
            }
            session->setDecoder(found->second);
            base::Log::write("session Accepted OK:" + session->getName());
            // Queued ahead of the proxy text, so an exception code from sendData() follows the
            // accept.
            m_stateQueue.push_back(CONN_STATE_SESSION_ACCEPT);
            if (m_mode == kModeTxProxy && !m_proxy.empty())
            {
                sendData(reinterpret_cast<const unsigned char*>(m_proxy.data()),
                         static_cast<int>(m_proxy.size()), false);
            }
        }
        else
        {
            base::Log::write("session Accepted ERROR,NO DECODER:" + session->getName() + "," +
                             m_mode);
            refused = true;
        }
    }
    if (refused)
    {
        // Closed after m_stateMutex is released, since a close callback on this thread would lock
        // it again in queueState().
        session->close();
    }
}

void ConnectionManager::onConnectError(const char* reason)
{
    base::Log::write("connect error...");
    queueState(CONN_STATE_CONNECT_NOT_STARTED, true);
}

void ConnectionManager::onSessionClose(const Session& session)
{
    base::Log::write("connection close");
    queueState(CONN_STATE_SESSION_CLOSE, true);
}

void ConnectionManager::onSessionException(const Session& session)
{
    base::Log::write("connection exception...");
    queueState(CONN_STATE_EXCEPTION, true);
}

// Copies the body, because it waits in the queue after this callback returns, until
// processReceivedPacket() takes it.
void ConnectionManager::onPacket(const Session& session, const unsigned char* data, int length)
{
    if (!data || length <= 0 || !m_receivePool)
    {
        return;
    }
    // Bodies up to the protocol's limit are legal, so one larger than the pool's buffers
    // gets a buffer of its own.
    PooledBuffer* buffer = m_receivePool->getAtLeast(static_cast<uint32_t>(length));
    std::memcpy(buffer->data, data, static_cast<size_t>(length));
    buffer->used = length;
    bool pastBound = false;
    {
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        m_receiveQueue.push_back(buffer);
        m_receiveQueueBytes += queuedCost(buffer);
        // A total equal to the limit still passes. The result is kept so that the session is
        // closed after the lock is released.
        pastBound = m_receiveQueueBytes > WireSettings::kMaxQueuedReceiveBytes;
    }
    if (pastBound)
    {
        endFloodingSession(session);
    }
}

void ConnectionManager::endFloodingSession(const Session& session)
{
    // Nothing already queued is dropped: the scripts still get every packet, and the
    // session that sent them faster than they are handled ends as a broken one does.
    base::Log::write("received packets past " +
                     std::to_string(WireSettings::kMaxQueuedReceiveBytes) +
                     " bytes wait unhandled, session ended:" + session->getName());
    queueState(CONN_STATE_EXCEPTION, true);
    // On this event thread the close is carried out at once, and the session reads no more.
    session->close();
}
