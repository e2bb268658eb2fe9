#ifndef BASE_CLOCK_H
#define BASE_CLOCK_H

namespace base {

// The one time source of the program. Every time the engine, the host services and the
// framework read goes through here, so headless runs and tests can drive time instead of
// waiting for it. Real time by default; thread-safe.
class Clock
{
public:
    // Seconds since the Unix epoch (fractional).
    static double now();

    // Switch to a driven clock that stands at startSeconds until advanced.
    static void drive(double startSeconds = 1000000.0);
    static void advance(double seconds);
    static bool isDriven();

    // Back to the system clock.
    static void useRealTime();
};

} // namespace base

#endif
