/*
 * Turns the callbacks of the network runtime into lists that a test can read or wait for. Each
 * callback adds its event under one mutex, and the getters hand out copies taken under the same
 * mutex, so callbacks and test may run on different threads.
 */
#include "net/support/RecordingHandler.h"

#include "net/RCSession.h"
#include "common/Wait.h"

namespace nettest {

void RecordingHandler::onSessionAccept(const Session& session)
{
    // Set before the accept is recorded, so a test that sees the event finds the decoder in place.
    session->setDecoder(&m_decoder);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastAccepted = session;
    m_events.push_back("accept");
}

void RecordingHandler::onConnectError(const char* reason)
{
    record("connect error");
}

void RecordingHandler::onSessionClose(const Session& session)
{
    record("close");
}

void RecordingHandler::onSessionException(const Session& session)
{
    record("exception");
}

void RecordingHandler::onPacket(const Session& session, const unsigned char* data, int length)
{
    // Event and body are added under one lock, so a reader that sees the event also finds its
    // body.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back("packet");
    m_bodies.emplace_back(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
}

void RecordingHandler::record(const std::string& event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
}

std::vector<std::string> RecordingHandler::events()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

std::vector<std::string> RecordingHandler::bodies()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bodies;
}

Session RecordingHandler::lastAccepted()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastAccepted;
}

bool RecordingHandler::waitForEvents(size_t count, double seconds)
{
    // The lock is taken anew for each check and not held between checks, so callbacks can get in.
    return gctest::waitUntil([this, count]() { return events().size() >= count; }, seconds);
}

bool RecordingHandler::waitForBodies(size_t count, double seconds)
{
    return gctest::waitUntil([this, count]() { return bodies().size() >= count; }, seconds);
}

} // namespace nettest
