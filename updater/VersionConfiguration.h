#ifndef UPDATER_VERSIONCONFIGURATION_H
#define UPDATER_VERSIONCONFIGURATION_H

#include <optional>
#include <string>
#include <vector>

// The update service's "NewVersion.conf": ";"-separated items (white space and line breaks
// around the text, and every line break inside it, are dropped):
//   0            key "=" the announced version
//   1            not read
//   2            key "=" the force flag ("1" forced, "0" optional)
//   3 .. last-1  one resource archive each, "mainURL#backupURL" or a main address alone
//   last         not read (a list closed by ";" leaves it empty)
// A text of fewer than three items, or whose item 0 has no "=", is refused.
class VersionConfiguration
{
public:
    struct Archive
    {
        std::string mainURL;
        std::string backupURL; // "" when there is none
    };
    enum class Problem {
        None,
        TooFewItems,
        NoVersion
    };

    static VersionConfiguration parse(const std::string& text);

    bool isReadable() const { return m_problem == Problem::None; }
    Problem problem() const { return m_problem; }
    std::string describeProblem() const;

    const std::string& version() const { return m_version; }
    // None when item 2 holds no "=".
    const std::optional<std::string>& forceFlag() const { return m_forceFlag; }
    const std::vector<Archive>& archives() const { return m_archives; }

    // The announced version is newer than the installed one, by Constants::versionNumber.
    bool isNewerThan(const std::string& installedVersion) const;

private:
    Problem m_problem = Problem::TooFewItems;
    std::string m_version;
    std::optional<std::string> m_forceFlag;
    std::vector<Archive> m_archives;
};

#endif
