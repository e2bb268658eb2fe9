/*
 * Puts a sink into the log that appends each line to a list under a mutex, and restores the
 * earlier sink on destruction. Nested captures must therefore go in the reverse order of their
 * making. The searches and text work on the copy that lines takes, so logging threads wait only
 * for the copying.
 */
#include "common/LogCapture.h"

#include "base/Log.h"

#include <algorithm>
#include <mutex>

namespace gctest {

// Owned by both the capture and its sink, so it lasts until the later of them goes. The mutex
// guards the lines; previous is used only by the constructor and destructor.
struct LogCapture::State
{
    std::mutex mutex;
    std::vector<std::string> lines;
    base::Log::Sink previous;
};

LogCapture::LogCapture()
    : m_state(std::make_shared<State>())
{
    // The sink holds the state, not this object, so a line logged while the capture goes
    // never reaches a destroyed object.
    std::shared_ptr<State> state = m_state;
    m_state->previous = base::Log::setSink([state](const std::string& line) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->lines.push_back(line);
    });
}

LogCapture::~LogCapture()
{
    base::Log::setSink(m_state->previous);
}

std::vector<std::string> LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->lines;
}

bool LogCapture::contains(const std::string& text) const
{
    const std::vector<std::string> all = lines();
    return std::any_of(all.begin(), all.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

bool LogCapture::hasLine(const std::string& line) const
{
    const std::vector<std::string> all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
}

std::string LogCapture::text() const
{
    std::string joined;
    for (const std::string& line : lines())
    {
        joined += line + "\n";
    }
    return joined;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->lines.clear();
}

std::string firstMissingInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    size_t from = 0;
    for (const std::string& part : parts)
    {
        const size_t at = text.find(part, from);
        if (at == std::string::npos)
        {
            return part;
        }
        // The next search starts behind this match, so a part listed twice must occur twice: "ab"
        // with the parts "a", "a" returns "a".
        from = at + part.size();
    }
    return "";
}

} // namespace gctest
