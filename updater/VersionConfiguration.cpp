#include "updater/VersionConfiguration.h"

#include "app/constants/Constants.h"

#include "base/Log.h"

#include <cctype>

namespace {

// The parts between separators, empty ones kept: "a;b;" gives "a", "b" and "".
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            return parts;
        }
        start = at + 1;
    }
}

std::string withoutLineBreaks(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) {
        ++first;
    }
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) {
        --last;
    }
    std::string kept;
    for (std::size_t i = first; i < last; ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            kept += text[i];
        }
    }
    return kept;
}

bool isBlank(const std::string& text)
{
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

} // namespace

VersionConfiguration VersionConfiguration::parse(const std::string& text)
{
    VersionConfiguration configuration;
    const std::vector<std::string> items = split(withoutLineBreaks(text), ';');
    if (items.size() < 3) {
        configuration.m_problem = Problem::TooFewItems;
        return configuration;
    }
    const std::vector<std::string> version = split(items[0], '=');
    if (version.size() < 2) {
        configuration.m_problem = Problem::NoVersion;
        return configuration;
    }
    configuration.m_problem = Problem::None;
    configuration.m_version = version[1];
    const std::vector<std::string> force = split(items[2], '=');
    if (force.size() >= 2) {
        configuration.m_forceFlag = force[1];
    }
    for (std::size_t i = 3; i + 1 < items.size(); ++i) {
        // An empty item names no archive that could ever arrive; it would only restart the
        // update for ever.
        if (isBlank(items[i])) {
            base::Log::write("updater: the version configuration's item " + std::to_string(i) + " is empty; skipped");
            continue;
        }
        const std::vector<std::string> addresses = split(items[i], '#');
        configuration.m_archives.push_back({addresses[0], addresses.size() > 1 ? addresses[1] : std::string()});
    }
    return configuration;
}

std::string VersionConfiguration::describeProblem() const
{
    switch (m_problem) {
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
    return Constants::versionNumber(m_version) > Constants::versionNumber(installedVersion);
}
