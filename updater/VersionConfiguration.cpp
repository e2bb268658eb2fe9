/*
 * Turns the update service's text into a version, an optional force flag and a list of archives,
 * and compares that version with the installed one. The parser drops line breaks, cuts the text at
 * ";" and then cuts single items at "=" or "#". A refused text yields an object that carries the
 * problem but no version and no archives, so isReadable should be asked first.
 */
#include "updater/VersionConfiguration.h"

#include "config/Constants.h"
#include "host/foundation/NSString.h"

#include "base/Log.h"

namespace {

std::vector<std::string> split(const std::string& text, char separator)
{
    return host::NSString::componentsSeparatedByString(text, std::string(1, separator));
}

// The platform trims with its white-space-and-newline set, then the format drops the line
// breaks left inside.
std::string withoutLineBreaks(const std::string& text)
{
    const std::string trimmed = host::NSString::stringByTrimmingWhitespaceAndNewlines(text);
    return host::NSString::stringByReplacingOccurrencesOfString(
        host::NSString::stringByReplacingOccurrencesOfString(trimmed, "\r", ""), "\n", "");
}

} // namespace

VersionConfiguration VersionConfiguration::parse(const std::string& text)
{
    VersionConfiguration configuration;
    const std::vector<std::string> items = split(withoutLineBreaks(text), ';');
    if (items.size() < 3)
    {
        configuration.m_problem = Problem::TooFewItems;
        return configuration;
    }
    const std::vector<std::string> version = split(items[0], '=');
    if (version.size() < 2)
    {
        configuration.m_problem = Problem::NoVersion;
        return configuration;
    }
    configuration.m_problem = Problem::None;
    // Only the part between the first and second "=" counts: "v=1=2" gives "1".
    configuration.m_version = version[1];
    const std::vector<std::string> force = split(items[2], '=');
    if (force.size() >= 2)
    {
        configuration.m_forceFlag = force[1];
    }
    // The bound leaves out the last item. "v=2;x;f=1;A#B;" splits into five items, so only "A#B"
    // is read, with main address A and backup B. Without the closing ";" it would be the last item
    // and be left out.
    for (std::size_t i = 3; i + 1 < items.size(); ++i)
    {
        // An empty item names no archive that could ever arrive; it would only restart the
        // update for ever.
        if (host::NSString::stringByTrimmingWhitespaceAndNewlines(items[i]).empty())
        {
            base::Log::write("updater: the version configuration's item " + std::to_string(i) +
                             " is empty; skipped");
            continue;
        }
        const std::vector<std::string> addresses = split(items[i], '#');
        configuration.m_archives.push_back(
            {addresses[0], addresses.size() > 1 ? addresses[1] : std::string()});
    }
    return configuration;
}

std::string VersionConfiguration::describeProblem() const
{
    switch (m_problem)
    {
    case Problem::None:
        return "readable";
    case Problem::TooFewItems:
        return "fewer than three items";
    case Problem::NoVersion:
        return "no \"=\" in its version item";
    }
    return "";
}

bool VersionConfiguration::isNewerThan(const std::string& installedVersion) const
{
    // An equal number is not newer, so an installed version is not offered again.
    return Constants::versionNumber(m_version) > Constants::versionNumber(installedVersion);
}
