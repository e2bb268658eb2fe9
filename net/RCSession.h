#ifndef NET_RCSESSION_H
#define NET_RCSESSION_H

#include "net/RCObject.h"

#include <string>

class RequestDecoder;
class SessionListener;

// One connection as the rest of the client sees it. `send` and `close` may be called from
// any thread; the session's own event thread carries them out.
class RCSession : public RCObject
{
public:
    virtual void setListener(SessionListener* listener) = 0;
    virtual void setDecoder(RequestDecoder* decoder) = 0;
    virtual void send(const unsigned char* data, int length) = 0;
    virtual std::string getName() const = 0;
    virtual void close() = 0;
    virtual int isConnected() const = 0;
    virtual int getId() const = 0;
};

#endif
