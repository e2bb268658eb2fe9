#ifndef NET_SESSION_H
#define NET_SESSION_H

class RCSession;

// A value handle on a reference-counted session: copies retain, destruction releases.
class Session
{
public:
    Session()
        : m_session(nullptr)
    {}
    explicit Session(RCSession* session);
    Session(const Session& other);
    Session& operator=(const Session& other);
    virtual ~Session();

    RCSession* get() const { return m_session; }
    RCSession* operator->() const { return m_session; }
    explicit operator bool() const { return m_session != nullptr; }
    bool operator==(const Session& other) const { return m_session == other.m_session; }

    // Releases the session and leaves the handle empty.
    void reset();

private:
    RCSession* m_session;
};

#endif
