#include "base/Log.h"

#include <cstdio>
#include <mutex>

namespace base {

namespace {
std::mutex s_mutex;
Log::Sink s_sink;
}

void Log::write(const std::string& text)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_sink) {
        s_sink(text);
        return;
    }
    std::fprintf(stderr, "logInfo:%s\n", text.c_str());
    std::fflush(stderr);
}

Log::Sink Log::setSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    Sink previous = std::move(s_sink);
    s_sink = std::move(sink);
    return previous;
}

} // namespace base
