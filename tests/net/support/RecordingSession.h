/*
 * Stands in for a network session in tests: bytes passed to send() pile up in one string, close()
 * calls are counted and end the connected state, and a listener is ignored.
 */
#ifndef TESTS_NET_SUPPORT_RECORDINGSESSION_H
#define TESTS_NET_SUPPORT_RECORDINGSESSION_H

#include "net/RCSession.h"

#include <atomic>
#include <string>

namespace nettest {

// A session without a socket that records what is asked of it.
class RecordingSession : public RCSession
{
public:
    explicit RecordingSession(std::atomic<int>* deletions = nullptr)
        : m_deletions(deletions)
    {}
    ~RecordingSession() override
    {
        // The counter belongs to the caller and must outlive the session; being atomic, it can be
        // watched while another thread deletes the session.
        if (m_deletions)
        {
            ++*m_deletions;
        }
    }

    void setListener(SessionListener*) override {}
    void setDecoder(RequestDecoder* decoder) override { this->decoder = decoder; }
    void send(const unsigned char* data, int length) override
    {
        sent.append(reinterpret_cast<const char*>(data), length);
    }
    std::string getName() const override { return "recording:1"; }
    void close() override
    {
        ++closes;
        connected = false;
    }
    int isConnected() const override { return connected ? 1 : 0; }
    int getId() const override { return 0; }

    RequestDecoder* decoder = nullptr;
    std::string sent;
    int closes = 0;
    bool connected = true;

private:
    std::atomic<int>* m_deletions;
};

} // namespace nettest

#endif
