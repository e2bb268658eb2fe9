/*
 * Talks TCP to a port of the local machine, with a time limit on sending and receiving. The
 * constructor connects in blocking mode and then makes the socket non-blocking, so later waiting
 * happens in poll. What arrives gathers in m_received through readSome, which receive and
 * endedWithin repeat until their condition or deadline is met. Once m_ended is set, readSome reads
 * no more.
 */
#include "common/LoopbackClient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gctest {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point after(double seconds)
{
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Less than a whole millisecond left counts as 0, which the callers take as the deadline
    // reached.
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

LoopbackClient::LoopbackClient(int port, int receiveBufferBytes)
{
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
    {
        return;
    }
    if (receiveBufferBytes > 0)
    {
        // Set before connecting, because the window scaling that depends on it is agreed in the
        // handshake.
        setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
    }
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    {
        close(m_fd);
        // Keeps the destructor from closing the number again, and send and readSome from using it.
        m_fd = -1;
        return;
    }
    fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_NONBLOCK);
}

LoopbackClient::~LoopbackClient()
{
    if (m_fd >= 0)
    {
        close(m_fd);
    }
}

size_t LoopbackClient::send(const std::string& bytes, double seconds)
{
    const Clock::time_point deadline = after(seconds);
    size_t done = 0;
    while (m_fd >= 0 && done < bytes.size())
    {
        // Without MSG_NOSIGNAL a write to a closed connection would raise SIGPIPE and by default
        // end the test program.
        const ssize_t written =
            ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (written > 0)
        {
            done += static_cast<size_t>(written);
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        {
            m_ended = true; // the server ended the connection
            break;
        }
        pollfd writable = {m_fd, POLLOUT, 0};
        // The send buffer is full or the call was interrupted, so this waits for room; on a
        // timeout the caller gets the count sent so far.
        if (millisecondsUntil(deadline) == 0 ||
            poll(&writable, 1, millisecondsUntil(deadline)) <= 0)
        {
            break;
        }
    }
    return done;
}

bool LoopbackClient::readSome(double seconds)
{
    if (m_fd < 0 || m_ended)
    {
        return false;
    }
    pollfd readable = {m_fd, POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(seconds * 1000)) <= 0)
    {
        return false;
    }
    char buffer[65536];
    const ssize_t got = recv(m_fd, buffer, sizeof buffer, 0);
    if (got > 0)
    {
        m_received.append(buffer, static_cast<size_t>(got));
        return true;
    }
    // Zero bytes mean the peer finished sending, while a read that would block or was interrupted
    // leaves the connection usable.
    if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
    {
        m_ended = true;
    }
    return false;
}

bool LoopbackClient::receive(size_t count, double seconds)
{
    const Clock::time_point deadline = after(seconds);
    // The count is of all bytes held, not of new ones: with 10 held, asking for 8 succeeds without
    // reading.
    while (m_received.size() < count && !m_ended && millisecondsUntil(deadline) > 0)
    {
        readSome(millisecondsUntil(deadline) / 1000.0);
    }
    return m_received.size() >= count;
}

bool LoopbackClient::endedWithin(double seconds)
{
    const Clock::time_point deadline = after(seconds);
    while (!m_ended && millisecondsUntil(deadline) > 0)
    {
        // The end shows only after the data sent before it is read, so that data is kept in
        // m_received on the way.
        readSome(millisecondsUntil(deadline) / 1000.0);
    }
    return m_ended;
}

} // namespace gctest
