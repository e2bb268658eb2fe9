#ifndef TESTS_NET_SUPPORT_RECORDINGHANDLER_H
#define TESTS_NET_SUPPORT_RECORDINGHANDLER_H

#include "net/GameDecoder.h"
#include "net/Session.h"
#include "net/SessionAcceptorHandler.h"

#include <mutex>
#include <string>
#include <vector>

namespace nettest {

// Records the runtime's events in order, as "accept", "connect error", "close",
// "exception" and "packet"; the bodies of packets are kept beside them. Attaches the
// game decoder on accept, as the game connection does.
class RecordingHandler : public SessionAcceptorHandler
{
public:
    void onSessionAccept(const Session& session) override;
    void onConnectError(const char* reason) override;
    void onSessionClose(const Session& session) override;
    void onSessionException(const Session& session) override;
    void onPacket(const Session& session, const unsigned char* data, int length) override;

    std::vector<std::string> events();
    std::vector<std::string> bodies();
    Session lastAccepted();
    bool waitForEvents(size_t count, double seconds = 10.0);
    bool waitForBodies(size_t count, double seconds = 10.0);

private:
    void record(const std::string& event);

    std::mutex m_mutex;
    std::vector<std::string> m_events;
    std::vector<std::string> m_bodies;
    Session m_lastAccepted;
    GameDecoder m_decoder;
};

} // namespace nettest

#endif
