#ifndef TESTS_ENGINE_SUPPORT_LOGCAPTURE_H
#define TESTS_ENGINE_SUPPORT_LOGCAPTURE_H

#include <string>
#include <vector>
#include "base/Log.h"

namespace CoreTest {

// Collects every framework log line written from construction to destruction.
// Header-only: the engine's and the application's tests share it, and each area's
// support library links only its own area's helpers.
class LogCapture
{
public:
    LogCapture()
    {
        base::Log::setSink([this](const std::string& line) { m_lines.push_back(line); });
    }

    ~LogCapture()
    {
        base::Log::setSink(base::Log::Sink());
    }

    // The sink holds this object: a copy would collect nothing.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }

    bool contains(const std::string& text) const
    {
        for (const std::string& line : m_lines)
        {
            if (line.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::string> m_lines;
};

} // namespace CoreTest

#endif
