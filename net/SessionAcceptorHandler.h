#ifndef NET_SESSIONACCEPTORHANDLER_H
#define NET_SESSIONACCEPTORHANDLER_H

class Session;

// Receives the socket runtime's session events. Every operation runs on the event thread
// of the session; the handler guards whatever it shares with other threads.
class SessionAcceptorHandler
{
public:
    virtual ~SessionAcceptorHandler() {}

    virtual void onSessionAccept(const Session& session) = 0;
    virtual void onConnectError(const char* reason) = 0;
    virtual void onSessionClose(const Session& session) = 0;
    virtual void onSessionException(const Session& session) = 0;
    virtual void onPacket(const Session& session, const unsigned char* data, int length) = 0;
};

#endif
