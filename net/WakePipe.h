#ifndef NET_WAKEPIPE_H
#define NET_WAKEPIPE_H

#include <functional>

struct event;
struct event_base;

// A pipe whose read end is watched by an event loop: any thread writes one byte to wake
// the loop, and the loop's thread runs the handler once per byte. This is the only way
// other threads reach an event loop, since the loops run without libevent's locking.
class WakePipe
{
public:
    using Handler = std::function<void()>;

    WakePipe() = default;
    ~WakePipe();

    WakePipe(const WakePipe&) = delete;
    WakePipe& operator=(const WakePipe&) = delete;

    // On the loop's thread, or before the loop runs.
    bool open(event_base* base, Handler handler);
    // Frees the event and the pipe; on the loop's thread or after the loop has ended.
    void close();

    // Any thread: writes one byte.
    bool notify();

private:
    static void onReadable(int fd, short what, void* self);

    int m_readFd = -1;
    int m_writeFd = -1;
    event* m_event = nullptr;
    Handler m_handler;
};

#endif
