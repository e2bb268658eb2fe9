#include "net/Thread.h"

#include <system_error>

Thread::~Thread()
{
    // A derived class joins in its own destructor; this only guards against a leak.
    if (m_thread.joinable())
    {
        m_thread.join();
    }
}

bool Thread::startThread()
{
    try
    {
        m_thread = std::thread([this]() { run(); });
    }
    catch (const std::system_error&)
    {
        return false;
    }
    return true;
}

void Thread::joinThread()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
    {
        m_thread.join();
    }
}

void Thread::markRunning()
{
    m_runner.store(std::this_thread::get_id());
    m_stopped.store(false);
}

bool Thread::isCurrentThread() const
{
    return m_runner.load() == std::this_thread::get_id();
}
