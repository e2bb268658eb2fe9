/*
 * Reads base::Clock as seconds plus microseconds and gives differences in milliseconds.
 */
#include "CCTime.h"

#include <math.h>

#include "base/Clock.h"

NS_CC_BEGIN

int CCTime::gettimeofdayCocos2d(struct cc_timeval* tp, void* tzp)
{
    CC_UNUSED_PARAM(tzp);
    if (!tp)
    {
        return -1;
    }
    double now = base::Clock::now();
    double seconds = floor(now);
    tp->tv_sec = (long)seconds;
    tp->tv_usec = (long)((now - seconds) * 1000000.0 + 0.5);
    // Rounding can reach a full second: a fraction of 0.9999997 becomes 1000000 microseconds,
    // which is carried into tv_sec.
    if (tp->tv_usec >= 1000000)
    {
        tp->tv_sec += 1;
        tp->tv_usec -= 1000000;
    }
    return 0;
}

double CCTime::timersubCocos2d(struct cc_timeval* start, struct cc_timeval* end)
{
    if (!start || !end)
    {
        return 0;
    }
    return ((end->tv_sec * 1000.0 + end->tv_usec / 1000.0) -
            (start->tv_sec * 1000.0 + start->tv_usec / 1000.0));
}

NS_CC_END
