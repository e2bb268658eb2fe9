/*
 * Writes each line under one mutex: first to the copy file if one is open, then to the sink or,
 * without one, to standard error.
 */
#include "base/LineChannel.h"

namespace base {

LineChannel::~LineChannel()
{
    if (m_copy)
    {
        std::fclose(m_copy);
    }
}

void LineChannel::write(const std::string& text)
{
    // Held through the sink call as well, so a sink must not call back into its own channel: the
    // mutex is not recursive.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_copy)
    {
        std::fprintf(m_copy, "%s%s\n", m_prefix.c_str(), text.c_str());
        std::fflush(m_copy);
    }
    if (m_sink)
    {
        m_sink(text);
        return;
    }
    std::fprintf(stderr, "%s%s\n", m_prefix.c_str(), text.c_str());
    std::fflush(stderr);
}

LineChannel::Sink LineChannel::setSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Sink previous = std::move(m_sink);
    m_sink = std::move(sink);
    return previous;
}

bool LineChannel::setCopyFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_copy)
    {
        std::fclose(m_copy);
        m_copy = nullptr;
    }
    if (path.empty())
    {
        return true;
    }
    m_copy = std::fopen(path.c_str(), "a");
    return m_copy != nullptr;
}

} // namespace base
