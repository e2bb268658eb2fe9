/*
 * Gathers what goes wrong while one picture is decoded and turns it into at most one log line. The
 * decoder calls refuse(), noteProblem() or consumerStopped() on the way and finish() at the end,
 * which picks what to say.
 */
#include "base/image/DecodeReport.h"

#include "base/Log.h"

namespace base {

DecodeReport::DecodeReport(const char* format, const char* name)
    : m_format(format)
    , m_name(name ? name : "")
{}

void DecodeReport::refuse(const std::string& reason)
{
    if (m_refusal.empty())
    {
        m_refusal = reason;
    }
}

void DecodeReport::noteProblem(const std::string& message)
{
    if (m_problems++ == 0)
    {
        m_firstProblem = message;
    }
}

// A failure prefers the decoder's own refusal, then the library's first problem, then a general
// phrase; after a consumer's stop it logs nothing. For a decoded picture only problems count:
// three of them give the first and "(and 2 more)".
bool DecodeReport::finish(bool decoded) const
{
    std::string what;
    if (!decoded && !m_consumerStopped)
    {
        what = !m_refusal.empty() ? m_refusal
               : m_problems > 0   ? m_format + " error: " + m_firstProblem
                                  : m_format + ": cannot be decoded";
    }
    else if (decoded && m_problems > 0)
    {
        what = m_format + " damaged, decoded anyway: " + m_firstProblem;
        if (m_problems > 1)
        {
            what += " (and " + std::to_string(m_problems - 1) + " more)";
        }
    }
    if (!what.empty())
    {
        Log::write("image: " + (m_name.empty() ? "" : m_name + ": ") + what);
    }
    return decoded;
}

} // namespace base
