/*
 * Keeps the last text and a change count under one mutex, and passes each new text to the sink, if
 * one is installed, on the thread that called setString().
 */
#include "host/device/UIPasteboard.h"

namespace host {

UIPasteboard* UIPasteboard::generalPasteboard()
{
    static UIPasteboard s_pasteboard;
    return &s_pasteboard;
}

void UIPasteboard::setString(const std::string& text)
{
    // The sink is copied under the lock but called after it, so a sink that reads string() does
    // not deadlock on m_mutex.
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_text = text;
        ++m_changes;
        sink = m_sink;
    }
    if (sink)
    {
        sink(text);
    }
}

std::string UIPasteboard::string() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_text;
}

int UIPasteboard::changeCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_changes;
}

void UIPasteboard::setSystemSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sink = std::move(sink);
}

} // namespace host
