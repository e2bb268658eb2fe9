/*
 * Couples a pipe to a libevent loop: open() registers the read end as a persistent event, notify()
 * puts a byte in, and the loop then calls onReadable(), which takes one byte out and runs the
 * handler. The object owns both descriptors and the event.
 */
#include "net/WakePipe.h"

#include <event2/event.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

WakePipe::~WakePipe()
{
    close();
}

bool WakePipe::open(event_base* base, Handler handler)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
    {
        return false;
    }
    m_readFd = fds[0];
    m_writeFd = fds[1];
    // Only the read end is non-blocking: a writer waits rather than lose a wake byte.
    ::fcntl(m_readFd, F_SETFL, ::fcntl(m_readFd, F_GETFL) | O_NONBLOCK);
    m_handler = std::move(handler);
    m_event = event_new(base, m_readFd, EV_READ | EV_PERSIST, &WakePipe::onReadable, this);
    if (!m_event || event_add(m_event, nullptr) != 0)
    {
        close();
        return false;
    }
    return true;
}

void WakePipe::close()
{
    if (m_event)
    {
        // The event goes before its descriptor, so the loop does not watch a closed number.
        event_free(m_event);
        m_event = nullptr;
    }
    if (m_readFd >= 0)
    {
        ::close(m_readFd);
        m_readFd = -1;
    }
    if (m_writeFd >= 0)
    {
        ::close(m_writeFd);
        m_writeFd = -1;
    }
}

bool WakePipe::notify()
{
    if (m_writeFd < 0)
    {
        return false;
    }
    const char byte = 1;
    ssize_t written;
    do
    {
        written = ::write(m_writeFd, &byte, 1);
    } while (written < 0 && errno == EINTR);
    return written == 1;
}

void WakePipe::onReadable(int fd, short what, void* self)
{
    WakePipe* pipe = static_cast<WakePipe*>(self);
    char byte;
    // Takes one byte per call; bytes still waiting make the persistent event fire again, so three
    // notifies give three handler runs.
    if (::read(fd, &byte, 1) != 1)
    {
        return;
    }
    if (pipe->m_handler)
    {
        pipe->m_handler();
    }
}
