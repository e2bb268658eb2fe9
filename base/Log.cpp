/*
 * Keeps one line channel for the whole process, built on first use, and passes the static calls to
 * it.
 */
#include "base/Log.h"

#include "base/LineChannel.h"

namespace base {

namespace {

LineChannel& channel()
{
    static LineChannel s_channel("logInfo:");
    return s_channel;
}

} // namespace

void Log::write(const std::string& text)
{
    channel().write(text);
}

Log::Sink Log::setSink(Sink sink)
{
    return channel().setSink(std::move(sink));
}

} // namespace base
