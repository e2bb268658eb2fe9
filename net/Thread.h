#ifndef NET_THREAD_H
#define NET_THREAD_H

#include <atomic>
#include <thread>

// A worker thread whose body is `run`. Stopped from construction until the body starts
// and again once it has returned.
class Thread
{
public:
    Thread()
        : m_stopped(true)
    {}
    virtual ~Thread();

    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    virtual void run() = 0;
    virtual bool isStopped() const { return m_stopped.load(); }

    // True on the thread that runs the body.
    bool isCurrentThread() const;

protected:
    bool startThread();
    // Waits for the body to return; safe to call when the thread never started.
    void joinThread();

    void markRunning();
    void markStopped() { m_stopped.store(true); }

private:
    std::atomic<bool> m_stopped;
    std::atomic<std::thread::id> m_runner{std::thread::id()};
    std::thread m_thread;
};

#endif
