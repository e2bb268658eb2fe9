#include "net/ConnectionManager.h"

#include "net/CByteArrayInputStream.h"
#include "net/CByteArrayOutputStream.h"
#include "net/CyclePool.h"
#include "net/GameDecoder.h"
#include "net/GameWire.h"
#include "net/NetRuntime.h"
#include "net/RCSession.h"
#include "net/WireSettings.h"

#include "base/Clock.h"
#include "base/Log.h"

#include <arpa/inet.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <netdb.h>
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
std::atomic<uint32_t> s_flux{0};

void logLine(const std::string& text)
{
    base::Log::write(text);
}

long nowMilliseconds()
{
    double seconds = base::Clock::now();
    double whole = std::floor(seconds);
    long milliseconds = static_cast<long>(whole) * 1000;
    long microseconds = static_cast<long>((seconds - whole) * 1000000.0 + 0.5);
    return milliseconds + microseconds / 1000;
}

}

void ConnectionManager::setScriptBridge(const ScriptBridge& bridge)
{
    s_bridge = bridge;
}

ConnectionManager* ConnectionManager::sharedConnectionManager()
{
    if (!s_shared) {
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
    : m_port(0),
      m_mode(kModeTxProxy),
      m_frameFinished(false),
      m_gameDecoder(new GameDecoder()),
      m_execHandler(0),
      m_stateHandler(0),
      m_packetIdHandler(0)
{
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
    m_output.reset();
    m_input.reset();
    for (PooledBuffer* buffer : m_receiveQueue) {
        recycleReceived(buffer);
    }
    m_receiveQueue.clear();
    for (PooledBuffer* buffer : m_sendQueue) {
        m_sendPool->put(buffer);
    }
    m_sendQueue.clear();
    m_receivePool.reset();
    m_sendPool.reset();
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_session.reset();
}

int ConnectionManager::StartNet()
{
    m_frameFinished = false;
    if (m_input) {
        m_input->reset();
    }
    m_host.clear();
    m_port = 0;
    // The pools are made once: buffers of the queues may still belong to them.
    if (!m_receivePool) {
        m_receivePool.reset(new CyclePool(kReceivePoolCount, kReceivePoolSize));
    }
    if (!m_sendPool) {
        m_sendPool.reset(new CyclePool(kSendPoolCount, kSendPoolSize));
    }
    initNet(this, 1, 0);
    if (!m_output) {
        m_output.reset(new CByteArrayOutputStream(kOutputCapacity));
    }
    m_output->reset();
    return 1;
}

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

int ConnectionManager::ConnectToHost(const char* host, int port, const char* mode)
{
    if (!host || port < 1) {
        return 0;
    }
    m_host = host;
    m_port = port;
    Session session = currentSession();
    if (session && session->isConnected()) {
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            m_stateQueue.clear();
        }
        logLine("conn reset,close front conn!");
        // Queued on the event thread before the connect below, so its close code comes
        // before the new session's accept.
        session->close();
    }
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_mode = mode ? mode : "";
    }
    return connectRemote(host, port);
}

void ConnectionManager::closeSession()
{
    logLine("Client close");
    Session session = currentSession();
    if (session && session->isConnected()) {
        session->close();
        logLine("Client Close connect");
    }
}

void ConnectionManager::PacketPrepare(int packetId)
{
    if (!m_output) {
        return;
    }
    m_frameFinished = false;
    m_output->reset();
    m_output->write(WireSettings::kFrameHead);
    m_output->writeInt(0);
    m_output->writeShort(packetId);
}

void ConnectionManager::PacketAddNum(int64_t value, int size)
{
    if (!m_output) {
        return;
    }
    switch (size) {
    case 1:
        m_output->writeByte(static_cast<int>(value));
        break;
    case 2:
        m_output->writeShort(static_cast<int>(value));
        break;
    case 4:
        m_output->writeInt(static_cast<int>(value));
        break;
    case 8:
        m_output->writeLong(value);
        break;
    default:
        break;
    }
}

void ConnectionManager::PacketAddString(const char* text, int length)
{
    if (!m_output || !text || length < 0) {
        return;
    }
    if (length > WireSettings::kMaxTextLength) {
        // a cut length field would make the reader take the rest of the text as fields
        logLine("ConnectionManager::PacketAddString refused " + std::to_string(length)
                + " bytes: the length field holds at most " + std::to_string(WireSettings::kMaxTextLength));
        return;
    }
    m_output->writeString(text, length);
}

void ConnectionManager::SendPacket()
{
    if (!m_output) {
        return;
    }
    if (m_packetIdHandler != 0 && s_bridge.executePacketIdHandler) {
        s_bridge.executePacketIdHandler(m_packetIdHandler);
    }
    if (!m_frameFinished) {
        m_frameFinished = true;
        if (m_mode != kModeVxProxy) {
            GameWire::finishFrame(*m_output);
        }
    }
    const unsigned char* frame = m_output->getBuffer();
    int size = m_output->size();
    Session session = currentSession();
    bool connected = session && session->isConnected();
    if (connected && m_sendQueue.empty()) {
        sendData(frame, size, true);
        return;
    }
    if (!connected) {
        queueState(CONN_STATE_EXCEPTION, true);
    }
    if (!m_sendPool || size <= 0) {
        return;
    }
    // A frame larger than the pool's buffers gets one of its own rather than being lost.
    PooledBuffer* buffer = m_sendPool->getAtLeast(static_cast<uint32_t>(size));
    std::memcpy(buffer->data, frame, static_cast<size_t>(size));
    buffer->used = size;
    m_sendQueue.push_back(buffer);
}

void ConnectionManager::queueState(int code, bool lock)
{
    if (lock) {
        std::lock_guard<std::mutex> guard(m_stateMutex);
        m_stateQueue.push_back(code);
    } else {
        m_stateQueue.push_back(code);
    }
}

void ConnectionManager::sendData(const unsigned char* bytes, int length, bool lock)
{
    if (!bytes || length == 0) {
        return;
    }
    Session session = currentSession();
    if (!session || !session->isConnected()) {
        queueState(CONN_STATE_EXCEPTION, lock);
        return;
    }
    session->send(bytes, length);
    s_flux += static_cast<uint32_t>(length);
}

int64_t ConnectionManager::UnpackNumber(int size)
{
    if (!m_input) {
        return 0;
    }
    switch (size) {
    case 1:
        return m_input->readByte();
    case 2:
        return m_input->readShort();
    case 4:
        return m_input->readInt();
    case 8:
        return m_input->readLong();
    default:
        return 0;
    }
}

std::string ConnectionManager::UnpackString()
{
    if (!m_input) {
        return std::string();
    }
    int length = m_input->readShort();
    if (length < 0) {
        logLine("ConnectionManager::UnpackString fail");
        return std::string();
    }
    // Never more than the packet holds, whatever the length field claims.
    int available = m_input->available();
    std::vector<unsigned char> bytes(static_cast<size_t>(length < available ? length : available));
    int copied = bytes.empty() ? 0 : m_input->read(bytes.data(), static_cast<int>(bytes.size()));
    if (copied <= 0) {
        return std::string();
    }
    const char* text = reinterpret_cast<const char*>(bytes.data());
    return std::string(text, strnlen(text, static_cast<size_t>(copied)));
}

cocos2d::CCTexture2D* ConnectionManager::UnpackImage()
{
    if (!m_input) {
        return nullptr;
    }
    int format = m_input->read() & 0xFF;
    if (format != 0 && format != 1) {
        logLine("ConnectionManager::UnpackImage eof");
        return nullptr;
    }
    int length = m_input->readInt();
    // A length beyond the packet is as corrupt as a non-positive one.
    if (length <= 0 || length > m_input->available()) {
        logLine("ConnectionManager::UnpackImage data error");
        return nullptr;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    m_input->read(bytes.data(), length);
    if (!s_bridge.createTexture) {
        return nullptr;
    }
    return s_bridge.createTexture(bytes.data(), length, format);
}

uint32_t ConnectionManager::getCurFlux()
{
    return s_flux.exchange(0);
}

std::string ConnectionManager::GetHostIP(const char* name)
{
    if (!name) {
        return std::string();
    }
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) {
        return std::string();
    }
    char dotted[INET_ADDRSTRLEN] = "";
    const sockaddr_in* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::inet_ntop(AF_INET, &address->sin_addr, dotted, sizeof dotted);
    ::freeaddrinfo(found);
    logLine(std::string("host ip is ") + dotted);
    return dotted;
}

void ConnectionManager::setProxyStr(const char* text)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_proxy = text ? text : "";
}

void ConnectionManager::releaseHandler(int& handler)
{
    if (handler != 0 && s_bridge.removeScriptHandler) {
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

void ConnectionManager::updateConnection()
{
    sendQueuedPacket();
    processReceivedPacket();
    processConnState();
}

void ConnectionManager::sendQueuedPacket()
{
    if (m_sendQueue.empty() || !isConnected()) {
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
        std::lock_guard<std::mutex> lock(m_receiveMutex);
        if (!m_receiveQueue.empty()) {
            body = m_receiveQueue.front();
            m_receiveQueue.pop_front();
        }
    }
    int packetId = 0;
    if (body) {
        if (!m_input) {
            m_input.reset(new CByteArrayInputStream());
        }
        m_input->reset();
        s_flux += static_cast<uint32_t>(body->used) + WireSettings::kFrameHeaderLength;
        unsigned char flag = body->data[0];
        unsigned char* payload = body->data + 1;
        uint32_t payloadLength = static_cast<uint32_t>(body->used) - 1;
        GameWire::transformInbound(payload, payloadLength);
        std::vector<unsigned char> inflated;
        if (flag == WireSettings::kFlagPlain) {
            m_input->setBuffer(payload, static_cast<int>(payloadLength));
        } else if (GameWire::inflate(payload, payloadLength, inflated)) {
            m_input->setBuffer(inflated.data(), static_cast<int>(inflated.size()));
        }
        packetId = m_input->readShort();
        if (m_execHandler != 0 && s_bridge.executeNetPacketHandler) {
            s_bridge.executeNetPacketHandler(packetId);
        }
        recycleReceived(body);
        m_input->reset();
    }
    long elapsed = nowMilliseconds() - started;
    if (elapsed >= kSlowPacketMilliseconds) {
        char line[128];
        std::snprintf(line, sizeof line, "connect manager exe pack const time: %ld milliSecond,packet=%d", elapsed, packetId);
        logLine(line);
    }
}

void ConnectionManager::processConnState()
{
    int code = 0;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_stateQueue.empty()) {
            return;
        }
        code = m_stateQueue.front();
        m_stateQueue.pop_front();
    }
    if (m_stateHandler != 0 && s_bridge.executeConnStateHandler) {
        s_bridge.executeConnStateHandler(m_stateHandler, code);
    }
}

size_t ConnectionManager::pendingPacketCount()
{
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    return m_receiveQueue.size();
}

size_t ConnectionManager::pendingStateCount()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_stateQueue.size();
}

void ConnectionManager::recycleReceived(PooledBuffer* buffer)
{
    if (m_receivePool) {
        m_receivePool->put(buffer);
    } else {
        CyclePool::freeUnpooled(buffer);
    }
}

void ConnectionManager::onSessionAccept(const Session& session)
{
    bool refused = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_stateQueue.clear();
        auto found = m_decoders.find(m_mode);
        if (found != m_decoders.end()) {
            {
                std::lock_guard<std::mutex> sessionLock(m_sessionMutex);
                m_session = session;
            }
            session->setDecoder(found->second);
            logLine("session Accepted OK:" + session->getName());
            m_stateQueue.push_back(CONN_STATE_SESSION_ACCEPT);
            if (m_mode == kModeTxProxy && !m_proxy.empty()) {
                sendData(reinterpret_cast<const unsigned char*>(m_proxy.data()), static_cast<int>(m_proxy.size()), false);
            }
        } else {
            logLine("session Accepted ERROR,NO DECODER:" + session->getName() + "," + m_mode);
            refused = true;
        }
    }
    if (refused) {
        session->close();
    }
}

void ConnectionManager::onConnectError(const char* reason)
{
    logLine("connect error...");
    queueState(CONN_STATE_CONNECT_NOT_STARTED, true);
}

void ConnectionManager::onSessionClose(const Session& session)
{
    logLine("connection close");
    queueState(CONN_STATE_SESSION_CLOSE, true);
}

void ConnectionManager::onSessionException(const Session& session)
{
    logLine("connection exception...");
    queueState(CONN_STATE_EXCEPTION, true);
}

void ConnectionManager::onPacket(const Session& session, const unsigned char* data, int length)
{
    if (!data || length <= 0 || !m_receivePool) {
        return;
    }
    // Bodies up to the protocol's limit are legal, so one larger than the pool's buffers
    // gets a buffer of its own.
    PooledBuffer* buffer = m_receivePool->getAtLeast(static_cast<uint32_t>(length));
    std::memcpy(buffer->data, data, static_cast<size_t>(length));
    buffer->used = length;
    std::lock_guard<std::mutex> lock(m_receiveMutex);
    m_receiveQueue.push_back(buffer);
}
