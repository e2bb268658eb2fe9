#ifndef __CC_TIME_H__
#define __CC_TIME_H__

#include "CCPlatformMacros.h"

NS_CC_BEGIN

struct cc_timeval
{
    long tv_sec;  // seconds
    long tv_usec; // microseconds
};

/** The engine's clock: reads base::Clock, so headless runs and tests drive the engine's time. */
class CC_DLL CCTime
{
public:
    /** Fills tp with the current time; tzp is ignored. Returns 0, or -1 for a NULL tp. */
    static int gettimeofdayCocos2d(struct cc_timeval* tp, void* tzp);
    /** Milliseconds from start to end; 0 when either is NULL. */
    static double timersubCocos2d(struct cc_timeval* start, struct cc_timeval* end);
};

NS_CC_END

#endif
