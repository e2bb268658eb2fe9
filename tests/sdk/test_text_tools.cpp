// The SDK's codec, text and device operations.
#include "sdk/core/Des_Base64.h"
#include "sdk/core/VXDeviceTool.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXPayInfo.h"
#include "sdk/core/VXStringTool.h"
#include "sdk/support/SDKTestSupport.h"

#include "host/device/NetworkInterfaces.h"
#include "host/device/UIDevice.h"

#include "base/Clock.h"

#include <cstdlib>
#include <ctime>

namespace {

using TextTools = sdktest::SDKTest;

// Padding is part of the format. The 7 bytes of "pass123" fill one 8-byte block, 12 Base64
// characters, while the 8 bytes of "secret12" give two blocks, 16 bytes or 24 characters, because
// a full block of text still gets a block of padding.
TEST_F(TextTools, SavedPasswordsEncipherToTheVectors)
{
    EXPECT_EQ("5Kzo6t6YhpA=", Des_Base64::base64StringFromText("pass123", "abcdef12345"));
    EXPECT_EQ("vfaW0t5BH59FYgyILsxj5A==",
              Des_Base64::base64StringFromText("secret12", "abcdef12345"));
    EXPECT_EQ("pass123", Des_Base64::textFromBase64String("5Kzo6t6YhpA=", "abcdef12345"));
    EXPECT_EQ("secret12",
              Des_Base64::textFromBase64String("vfaW0t5BH59FYgyILsxj5A==", "abcdef12345"));
    // Only the first 8 bytes of the key count.
    EXPECT_EQ("5Kzo6t6YhpA=", Des_Base64::base64StringFromText("pass123", "abcdef12"));
    EXPECT_EQ("密码", Des_Base64::textFromBase64String(
                          Des_Base64::base64StringFromText("密码", "abcdef12345"), "abcdef12345"));
}

TEST_F(TextTools, CipherTextsThatCannotBeReadGiveTheEmptyText)
{
    // Each row breaks one step of the reading. "5Kzo6t6Y" is proper Base64 but decodes to 6 bytes,
    // no multiple of the 8-byte block.
    const struct
    {
        const char* what;
        std::string text;
        std::string key;
    } cases[] = {
        {"empty text", "", "abcdef12345"},
        {"not Base64", "5Kzo*6t6YhpA", "abcdef12345"},
        {"not ASCII", "5Kzo6t6Yhp\xC3\xA9", "abcdef12345"},
        {"not whole blocks", "5Kzo6t6Y", "abcdef12345"},
        {"wrong key", "5Kzo6t6YhpA=", "zzzzzz99999"},
        {"no key", "5Kzo6t6YhpA=", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ("", Des_Base64::textFromBase64String(c.text, c.key)) << c.what;
    }
}

TEST_F(TextTools, EncipheringWithoutAKeyFails)
{
    // An empty key would be the all-zero key, under which anybody reads the text back.
    EXPECT_EQ("", Des_Base64::base64StringFromText("pass123", ""));
    // The bytes come back as a value that may be absent, so failure shows as false. The Base64
    // form can only report it as the empty text, which an empty input gives too.
    EXPECT_FALSE(Des_Base64::DESEncrypt("pass123", ""));
    EXPECT_EQ("", Des_Base64::base64StringFromText("", "abcdef12345"));
}

TEST_F(TextTools, Base64ReadingSkipsWhiteSpaceAndPaddingAnywhere)
{
    EXPECT_EQ(Des_Base64::dataWithBase64EncodedString("vfaW0t5BH59FYgyILsxj5A=="),
              Des_Base64::dataWithBase64EncodedString("vfaW0t5B\nH59FYgyI\r\nLsxj5A"));
    EXPECT_EQ("secret12",
              Des_Base64::textFromBase64String("vfaW 0t5B\nH59F=YgyILsxj5A==\n", "abcdef12345"));
    // "QUJD" is a whole group of four characters, three bytes. The extra "R" carries 6 bits, too
    // few for a byte, and the whole reading fails instead of dropping it.
    EXPECT_FALSE(Des_Base64::dataWithBase64EncodedString("QUJD"
                                                         "R")); // one character left over
    // The fallback "x" tells a failed reading from a successful one that yields no bytes.
    EXPECT_EQ(std::string(), Des_Base64::dataWithBase64EncodedString("").value_or("x"));
    EXPECT_EQ("", Des_Base64::base64EncodedStringFrom(""));
}

TEST_F(TextTools, BlankTexts)
{
    const struct
    {
        std::string text;
        bool blank;
    } cases[] = {
        {"", true},           {"   ", true},
        {"\t \t", true},      {"\xE3\x80\x80", true},  // ideographic space
        {" \xC2\xA0 ", true},                          // no-break space
        {"\n", false},                                 // line breaks are not white space here
        {" a ", false},       {"\xE2\x80\xA8", false}, // line separator
        {"0", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.blank, VXStringTool::isBlankString(c.text)) << '"' << c.text << '"';
    }
    // A missing value counts as blank, as JSON null or as a null pointer, but a JSON number does
    // not, even zero.
    EXPECT_TRUE(VXStringTool::isBlankString(Json::Value()));
    EXPECT_TRUE(VXStringTool::isBlankString(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(VXStringTool::isBlankString(Json::Value("  ")));
    EXPECT_FALSE(VXStringTool::isBlankString(Json::Value(0)));
}

TEST_F(TextTools, TextsReadAsIntegers)
{
    // Reading stops at the first character that does not belong to the number, and no leading
    // number gives 0. A value too large is held at the top of int, 2147483647, instead of
    // wrapping.
    const std::pair<const char*, int> cases[] = {
        {"600", 600},
        {"  42", 42},
        {"-7", -7},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"99999999999", 2147483647},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.second, VXStringTool::intValue(c.first)) << c.first;
    }
}

TEST_F(TextTools, TheCardValueIsTheSmallestThatCoversTheOrder)
{
    // The order's price counts hundredths of the card's unit: 1000 just fits a card of 10, 1001
    // needs 20, and 3001 goes to 50 because there is no 40. A text that is no number gets the
    // smallest card.
    const std::pair<const char*, int> cases[] = {
        {"0", 10},    {"1000", 10}, {"1001", 20},  {"2000", 20},   {"2001", 30},   {"3000", 30},
        {"3001", 50}, {"5000", 50}, {"5001", 100}, {"10000", 100}, {"10001", 300}, {"abc", 10},
    };
    for (const auto& c : cases)
    {
        // The function under test takes no argument and reads the order from the shared VXPayInfo,
        // so each row has to fill it first.
        VXPayInfo::getInstance()->fill("O", "U", "g", c.first, "game", "scheme");
        EXPECT_EQ(c.second, VXStringTool::getShenzhoufuDefaultSelectedPrice()) << c.first;
    }
}

class LocalTime
{
public:
    explicit LocalTime(const char* zone)
    {
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        // Copied before setenv, since the pointer getenv returned need not stay valid once the
        // variable changes. m_had keeps an unset TZ apart from an empty one.
        m_old = old ? old : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalTime()
    {
        if (m_had)
        {
            setenv("TZ", m_old.c_str(), 1);
        }
        else
        {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool m_had;
    std::string m_old;
};

TEST_F(TextTools, DateTimeUsesTheCalendarYearAroundNewYear)
{
    LocalTime utc("UTC");
    // Monday 30 December 2024 belongs to week 1 of the week-based year 2025.
    base::Clock::drive(1735560000.123); // 2024-12-30 12:00:00.123 UTC
    EXPECT_EQ("20241230120000123", VXStringTool::getCurDateTime());
    // One millisecond before 2024. In a calendar whose weeks begin on Sunday this day already
    // falls in week 1 of 2024, and rounding the time up to whole seconds would reach the new year
    // too.
    base::Clock::drive(1704067199.999); // 2023-12-31 23:59:59.999 UTC
    EXPECT_EQ("20231231235959999", VXStringTool::getCurDateTime());
}

TEST_F(TextTools, TheAdvertisingIdentifierNeedsASystemAboveSix)
{
    host::UIDevice* device = host::UIDevice::currentDevice();
    device->setSystemVersion("6.0");
    // The limit itself is excluded. The empty answer is not kept either, because the next call, at
    // 6.1, does read the identifier.
    EXPECT_EQ("", VXDeviceTool::IDFA());
    device->setSystemVersion("6.1");
    EXPECT_EQ("IDFA-0001", VXDeviceTool::IDFA());
    // Read once into the login record.
    device->setAdvertisingIdentifier("IDFA-OTHER");
    EXPECT_EQ("IDFA-0001", VXDeviceTool::IDFA());
    EXPECT_EQ("IDFA-0001", VXLoginInfo::getInstance()->idfa());
}

TEST_F(TextTools, TheAddressIsEnZerosIPv4)
{
    EXPECT_EQ("192.168.1.20", VXDeviceTool::IP());
    // Unlike the advertising identifier, the address is looked up again at each call, so losing it
    // shows at once.
    host::NetworkInterfaces::setAddressForInterface("en0", "");
    EXPECT_EQ("", VXDeviceTool::IP());
}

} // namespace
