/*
 * Ties a session's reference count to the lifetime of its handles: each non-empty handle holds one
 * reference.
 */
#include "net/Session.h"

#include "net/RCSession.h"

Session::Session(RCSession* session)
    : m_session(session)
{
    if (m_session)
    {
        m_session->retain();
    }
}

Session::Session(const Session& other)
    : Session(other.m_session)
{}

Session& Session::operator=(const Session& other)
{
    if (other.m_session == m_session)
    {
        return *this;
    }
    // The new session is retained before the old one is released, since that release may delete an
    // object.
    RCSession* previous = m_session;
    m_session = other.m_session;
    if (m_session)
    {
        m_session->retain();
    }
    if (previous)
    {
        previous->release();
    }
    return *this;
}

Session::~Session()
{
    reset();
}

void Session::reset()
{
    // Emptied before the release, so the handle never points at a deleted session.
    RCSession* previous = m_session;
    m_session = nullptr;
    if (previous)
    {
        previous->release();
    }
}
