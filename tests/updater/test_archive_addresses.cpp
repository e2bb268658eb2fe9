// Where the archives of an update may come from: any host the version configuration names,
// over http or https; an address of another kind is refused with a line that says so.
#include "updater/UpdateFlow.h"
#include "updater/UpdaterTexts.h"
#include "updater/support/UpdaterTestSupport.h"
#include "common/LogCapture.h"

#include "host/foundation/NSUserDefaults.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

const std::string kFailed = std::string("status:") + UpdaterTexts::kUpdateFailed;
const std::string kLogin = "login:otherChannel";

// Every occurrence of `from` in `text` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    {
        text.replace(at, from.size(), to);
    }
    return text;
}

class ArchiveAddressesTest : public updatertest::UpdaterTest
{
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        m_service.addArchive("res1.zip",
                             updatertest::archiveOf({{"assets/script/new.lua", "-- newer"}}));
        m_flow = UpdateFlow::create(&m_splash);
        m_flow->setDelegate(&m_splash);
    }
    void TearDown() override
    {
        m_flow.reset();
        UpdaterTest::TearDown();
    }

    // Version 1.0.1 with res1.zip, its addresses on `host` and of the `scheme`, where the
    // package's configuration names the service at 127.0.0.1.
    void announceFrom(const std::string& scheme, const std::string& host)
    {
        const std::string text = m_service.configurationFor("1.0.1", "1", {"res1.zip"}, false);
        m_service.setConfiguration(
            replaced(text, "http://127.0.0.1:", scheme + "://" + host + ":"));
    }
    std::string installedVersion() const
    {
        return host::NSUserDefaults::standardUserDefaults()
            ->stringForKey("appVersion")
            .value_or("");
    }

    updatertest::RecordingSplash m_splash;
    std::shared_ptr<UpdateFlow> m_flow;
};

TEST_F(ArchiveAddressesTest, AnArchiveOnAHostTheConfigurationAloneNamesArrives)
{
    announceFrom("http", "localhost");
    m_flow->viewDidAppear();
    ASSERT_TRUE(runFramesUntil([this]() { return m_splash.saw(kLogin); }));
    EXPECT_EQ(1, m_service.hits("res1.zip", loopback::UpdateService::Address::Main));
    EXPECT_TRUE(fs::exists(overridePath() + "/script/new.lua"));
    EXPECT_EQ("1.0.1", installedVersion());
}

TEST_F(ArchiveAddressesTest, AnArchiveOfAnotherSchemeIsRefusedWithALineThatSaysSo)
{
    announceFrom("ftp", "127.0.0.1");
    gctest::LogCapture log;
    m_flow->viewDidAppear();
    ASSERT_TRUE(runFramesUntil([this]() { return m_splash.saw(kFailed); }));
    EXPECT_TRUE(log.contains("updater: download of ftp://127.0.0.1:")) << log.text();
    EXPECT_TRUE(log.contains("The URL is not an http or https address")) << log.text();
    EXPECT_EQ(0, m_service.hits("res1.zip", loopback::UpdateService::Address::Main));
    EXPECT_FALSE(fs::exists(overridePath() + "/script/new.lua"));
    EXPECT_EQ("1.0.0", installedVersion());
}

} // namespace
