// "NewVersion.conf" as the update service writes it, and the version rule it is written for.
#include "updater/VersionConfiguration.h"

#include "config/Constants.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Archive = VersionConfiguration::Archive;

// Turns the archives into plain pairs, in their order, so that a whole list can be compared in one
// expectation.
std::vector<std::pair<std::string, std::string>>
addressesOf(const VersionConfiguration& configuration)
{
    std::vector<std::pair<std::string, std::string>> addresses;
    for (const Archive& archive : configuration.archives())
    {
        addresses.emplace_back(archive.mainURL, archive.backupURL);
    }
    return addresses;
}

TEST(VersionConfiguration, ArchiveItemsLieBetweenTheFlagAndTheLastItem)
{
    struct Case
    {
        const char* text;
        std::vector<std::pair<std::string, std::string>> archives;
    };
    // The text is split at ";". The first three items are the version, an unread one and the flag,
    // and the last is never read. In the first case the closing ";" leaves an empty last item, so
    // both archives count. Within an archive "#" parts main from backup: a missing backup becomes
    // "" and a third address is dropped.
    const Case cases[] = {
        {"v=1.0.2;x;f=1;a.zip#b.zip;c.zip;", {{"a.zip", "b.zip"}, {"c.zip", ""}}},
        // Without the closing ";" the last archive is the unread last item.
        {"v=1.0.2;x;f=1;a.zip#b.zip;c.zip", {{"a.zip", "b.zip"}}},
        {"v=1.0.2;x;f=1;", {}},
        {"v=1.0.2;x;f=1;a.zip", {}},
        {"v=1.0.2;x;f=1;a.zip#b.zip#c.zip;;", {{"a.zip", "b.zip"}}},
        // Line breaks anywhere and blanks around the text are dropped before reading.
        {"  \r\nv=1.0.2;\r\nx;\nf=0;\na.zip#b.zip;\n\n", {{"a.zip", "b.zip"}}},
        // An empty archive item could never arrive; it is skipped.
        {"v=1.0.2;x;f=1;;c.zip;", {{"c.zip", ""}}},
    };
    for (const Case& c : cases)
    {
        VersionConfiguration configuration = VersionConfiguration::parse(c.text);
        ASSERT_TRUE(configuration.isReadable()) << c.text;
        EXPECT_EQ("1.0.2", configuration.version()) << c.text;
        EXPECT_EQ(c.archives, addressesOf(configuration)) << c.text;
    }
}

TEST(VersionConfiguration, VersionAndFlagAreTheTextsAfterTheirFirstEquals)
{
    // The value ends at the second "=", so "2.0=beta" gives "2.0" and "0=x" gives "0". The name
    // before the first "=" does not matter: "v" and "version" both work.
    VersionConfiguration configuration =
        VersionConfiguration::parse("version=2.0=beta;x;force=0=x;");
    EXPECT_EQ("2.0", configuration.version());
    ASSERT_TRUE(configuration.forceFlag());
    EXPECT_EQ("0", *configuration.forceFlag());

    // A flag item without "=" leaves the flag unset but the text readable. The same lack in the
    // version item refuses the whole text, as the next test shows.
    VersionConfiguration noFlag = VersionConfiguration::parse("v=2.0;x;noflag;");
    ASSERT_TRUE(noFlag.isReadable());
    EXPECT_FALSE(noFlag.forceFlag());
}

TEST(VersionConfiguration, ShortOrVersionlessTextsAreRefused)
{
    const std::pair<const char*, VersionConfiguration::Problem> cases[] = {
        {"", VersionConfiguration::Problem::TooFewItems},
        {"v=1.0", VersionConfiguration::Problem::TooFewItems},
        {"v=1.0;x", VersionConfiguration::Problem::TooFewItems},
        {"<html>not found</html>", VersionConfiguration::Problem::TooFewItems},
        {"1.0;x;f=1;", VersionConfiguration::Problem::NoVersion},
    };
    for (const auto& c : cases)
    {
        VersionConfiguration configuration = VersionConfiguration::parse(c.first);
        EXPECT_FALSE(configuration.isReadable()) << c.first;
        EXPECT_EQ(c.second, configuration.problem()) << c.first;
        // A refused text must not offer archives, even to a caller that skips isReadable().
        EXPECT_TRUE(configuration.archives().empty());
        EXPECT_FALSE(configuration.describeProblem().empty());
    }
}

// The service's version texts are written for this rule, so it stays even where it orders
// "1.10" before "1.9.9".
TEST(VersionConfiguration, VersionsCompareAsTheirDigitsWithoutDots)
{
    struct Case
    {
        const char* announced;
        const char* installed;
        bool newer;
    };
    // Dots are removed and the leading digits read as one number. An empty text and "abc" both
    // give 0, so "2" is newer than "" while "abc" is not newer than "0". A blank before the digits
    // is skipped: " 1.5" is 15 against 14.
    const Case cases[] = {
        {"1.0.10", "1.1.0", true}, // 1010 against 110
        {"1.2", "1.2.0", false},   // 12 against 120
        {"1.1.0", "1.0.9", true},  {"1.1.0", "1.1.0", false},
        {"1.10", "1.9.9", false}, // 110 against 199
        {"2", "", true},           {"abc", "0", false},
        {" 1.5", "1.4", true},     {"-1.0", "0", false},
    };
    for (const Case& c : cases)
    {
        // The announced version goes through parse(), so the comparison is tested on the text as
        // it is really read.
        std::string text = std::string("v=") + c.announced + ";x;f=1;";
        EXPECT_EQ(c.newer, VersionConfiguration::parse(text).isNewerThan(c.installed))
            << c.announced << " against " << c.installed;
    }
    EXPECT_EQ(1010, Constants::versionNumber("1.0.10"));
    EXPECT_EQ(0, Constants::versionNumber("v1.0"));
    // Reading stops at the first character that is not a digit, so the 3 after "beta" is left out.
    // "v1.0" stops before any digit and gives 0.
    EXPECT_EQ(12, Constants::versionNumber("1.2beta3"));
    // The number is too large for a long long and is held at the maximum. Wrapping round could
    // make a huge version look older.
    EXPECT_EQ(LLONG_MAX, Constants::versionNumber("99999999999999999999.9"));
}

} // namespace
