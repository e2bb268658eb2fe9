#ifndef NET_SESSIONLISTENER_H
#define NET_SESSIONLISTENER_H

class RCSession;

// Per-session observer that a session may carry beside the runtime's handler. The game
// connection sets none; an unset listener is never called.
class SessionListener
{
public:
    virtual ~SessionListener() {}
    virtual void onSessionEvent(RCSession* session, int event) = 0;
};

#endif
