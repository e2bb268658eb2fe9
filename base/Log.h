#ifndef BASE_LOG_H
#define BASE_LOG_H

#include <functional>
#include <string>

namespace base {

// Where framework log lines end up. By default each line goes to standard error as
// "logInfo:<text>"; tests install a sink to read what was logged. Thread-safe.
class Log
{
public:
    using Sink = std::function<void(const std::string& line)>;

    // Writes one line; the text is data, never a format.
    static void write(const std::string& text);

    // Replaces the sink; an empty sink restores standard error. Returns the previous one.
    static Sink setSink(Sink sink);
};

} // namespace base

#endif
