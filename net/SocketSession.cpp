#include "net/SocketSession.h"

#include "net/BlockArena.h"
#include "net/EventThread.h"
#include "net/RequestDecoder.h"
#include "net/Session.h"

#include <event2/bufferevent.h>

#include <cstring>

namespace {

std::atomic<int> s_lastSessionId{0};

}

SocketSession::SocketSession(EventThread* owner, bufferevent* connection)
    : m_connected(true)
    , m_id(++s_lastSessionId)
    , m_listener(nullptr)
    , m_decoder(nullptr)
    , m_connection(connection)
    , m_owner(owner)
    , m_arena(BlockArena::create(kReceiveBufferSize))
    , m_receive(nullptr)
    , m_held(0)
{
    m_receive = static_cast<unsigned char*>(m_arena->alloc(kReceiveBufferSize));
}

SocketSession::~SocketSession()
{
    dropConnection();
}

void SocketSession::send(const unsigned char* data, int length)
{
    EventThread* owner = m_owner.load();
    if (!owner || !data || length <= 0 || !isConnected())
    {
        return;
    }
    owner->sendPacket(this, data, length);
}

std::string SocketSession::getName() const
{
    std::lock_guard<std::mutex> lock(m_nameMutex);
    return m_name;
}

void SocketSession::setName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_nameMutex);
    m_name = name;
}

void SocketSession::close()
{
    m_connected.store(false);
    EventThread* owner = m_owner.load();
    if (!owner)
    {
        // Never had a loop, or its connection has already ended.
        dropConnection();
        return;
    }
    if (owner->isCurrentThread())
    {
        owner->closeSession(this);
        return;
    }
    // The connection belongs to the event thread: the close travels there on the same
    // ordered channel as connect requests.
    owner->queueClose(Session(this));
}

void SocketSession::dropConnection()
{
    m_connected.store(false);
    if (m_connection)
    {
        bufferevent_free(m_connection);
        m_connection = nullptr;
    }
    if (m_arena)
    {
        BlockArena::destroy(m_arena);
        m_arena = nullptr;
        m_receive = nullptr;
    }
    m_held = 0;
    // Last: a thread that finds no owner also finds the connection gone.
    m_owner.store(nullptr);
}

void SocketSession::onRead()
{
    // Read and decode in turns, so a burst larger than the receive buffer is cut into
    // frames as it arrives instead of filling the buffer and being dropped.
    while (m_connection)
    {
        size_t room = kReceiveBufferSize - m_held;
        size_t got = room > 0 ? bufferevent_read(m_connection, m_receive + m_held, room) : 0;
        m_held += static_cast<uint32_t>(got);
        while (decodePacket() == kContinue)
        {}
        if (got == 0)
        {
            break;
        }
    }
}

SocketSession::DecodeStep SocketSession::decodePacket()
{
    if (!m_connection || m_held == 0)
    {
        return kStop;
    }
    RequestDecoder* decoder = m_decoder.load();
    if (!decoder)
    {
        // Bytes that come with the connect, before the accept attaches the decoder, wait
        // for it; only a buffer that fills up without one is dropped.
        if (m_held >= kReceiveBufferSize)
        {
            m_held = 0;
        }
        return kStop;
    }
    uint32_t headerLength = 0;
    uint32_t bodyLength = 0;
    uint32_t frameLength = 0;
    Session self(this);
    if (decoder->decode(self, m_receive, m_held, headerLength, bodyLength, frameLength) != 1)
    {
        // A full buffer that still holds no complete frame never will.
        if (m_connection && m_held >= kReceiveBufferSize)
        {
            m_held = 0;
        }
        return kStop;
    }
    if (!(headerLength + bodyLength <= m_held && headerLength < m_held && bodyLength > 0))
    {
        m_held = 0;
        return kStop;
    }
    if (EventThread* owner = m_owner.load())
    {
        owner->deliverPacket(self, m_receive + headerLength, static_cast<int>(bodyLength));
    }
    if (!m_connection)
    {
        return kStop;
    }
    uint32_t remaining = m_held > frameLength ? m_held - frameLength : 0;
    if (remaining > 0)
    {
        std::memmove(m_receive, m_receive + frameLength, remaining);
    }
    m_held = remaining;
    return remaining > 0 ? kContinue : kStop;
}
