/*
 * Counts references under a mutex and deletes the object when the last one goes.
 */
#include "net/RCObject.h"

void RCObject::retain()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_count;
}

void RCObject::release()
{
    // Declared outside the block because the mutex is a member and must be unlocked before the
    // object is deleted.
    bool last;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_count;
        last = m_count < 1;
    }
    if (last)
    {
        delete this;
    }
}

int RCObject::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
}
