#ifndef TESTS_COMMON_LOOPBACKCLIENT_H
#define TESTS_COMMON_LOOPBACKCLIENT_H

#include <string>

namespace gctest {

// A plain TCP client of a server on 127.0.0.1, for tests that play a peer the server must
// survive: one that trickles its bytes, sends without end, or never reads. Nothing blocks: every
// wait is bounded by the seconds it is given, a bound against a hung test, never a pace a test
// relies on. The socket closes with the object.
class LoopbackClient
{
public:
    // Connects at once; connected() tells whether that worked. A receive buffer of the bytes
    // (before the connection: the window the server sees) makes a peer that never reads fill up
    // soon; 0 leaves the system's.
    explicit LoopbackClient(int port, int receiveBufferBytes = 0);
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool connected() const { return m_fd >= 0; }

    // Writes what the server takes within the seconds; the count of bytes written (all of them
    // unless the server stopped taking them or ended the connection).
    size_t send(const std::string& bytes, double seconds = 10.0);
    // Reads what arrives until the received bytes reach the count, the server ends the
    // connection or the seconds pass; whether the count was reached.
    bool receive(size_t count, double seconds = 10.0);
    // Reads (and keeps) what arrives until the server ends the connection or the seconds pass;
    // whether it ended it.
    bool endedWithin(double seconds = 10.0);
    // Whether the server has ended the connection (seen by a read or a write).
    bool ended() const { return m_ended; }
    const std::string& received() const { return m_received; }

private:
    // Reads what is there within the seconds; false when nothing came.
    bool readSome(double seconds);

    int m_fd = -1;
    bool m_ended = false;
    std::string m_received;
};

} // namespace gctest

#endif
