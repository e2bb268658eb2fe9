#ifndef NET_RCOBJECT_H
#define NET_RCOBJECT_H

#include <mutex>

// Reference counting by hand for objects shared between the event thread and the main
// thread. The count starts at 0; the release that takes it below 1 deletes the object.
class RCObject
{
public:
    RCObject()
        : m_count(0)
    {}
    virtual ~RCObject() {}

    RCObject(const RCObject&) = delete;
    RCObject& operator=(const RCObject&) = delete;

    void retain();
    void release();
    int count() const;

private:
    int m_count;
    mutable std::mutex m_mutex;
};

#endif
