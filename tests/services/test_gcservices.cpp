// The sample services program, built and started on ports the system picks, as the client's
// own code meets it: the SDK initialises and logs in with a sample account, the updater takes
// the notice, the version configuration and the newer archive, the game connection is greeted,
// told its map and hears its chat echoed. Besides: how the program reads the package and its
// data, and how it refuses what it cannot serve.
#include "services/support/ServicesProgram.h"
#include "sdk/support/SDKTestSupport.h"
#include "updater/support/UpdaterTestSupport.h"

#include "tools/SampleProtocol.h"
#include "tools/SampleServices.h"

#include "common/Files.h"
#include "common/ProgramRun.h"
#include "common/RefusingPort.h"
#include "common/ScratchFolder.h"
#include "common/Wait.h"

#include "host/foundation/NSPropertyListSerialization.h"
#include "host/foundation/NSStringEncoding.h"
#include "host/foundation/NSUserDefaults.h"
#include "net/ConnectionManager.h"
#include "sdk/core/VXConstant.h"
#include "sdk/core/VXCreateRequestData.h"
#include "sdk/core/VXHttpTool.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXReply.h"
#include "sdk/core/VXUserDefaultsTool.h"
#include "sdk/core/vxsdk.h"
#include "updater/UpdateFlow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using servicestest::samplePackage;
using servicestest::sampleServicesData;
using servicestest::ServicesProgram;

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

tools::SampleServices::Setup sampleSetup()
{
    tools::SampleServices::Setup setup;
    std::string error;
    // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal form.
    // After a failed load the caller gets the setup as far as it was filled.
    EXPECT_TRUE(tools::SampleServices::load(samplePackage(), sampleServicesData(), setup, error))
        << error;
    return setup;
}

// The notice as the data folder holds it (UTF-8, without the file's last line end).
std::string noticeText()
{
    std::string text = gctest::readFile(sampleServicesData() + "/notice.txt");
    while (!text.empty() && text.back() == '\n')
    {
        text.pop_back();
    }
    return text;
}

// --- what the program reads ------------------------------------------------------------------

TEST(SampleServicesSetup, TakesThePortsKeysAndPacketsFromThePackageAndWhatItServesFromItsData)
{
    // The setup is loaded in this process without starting the program, so its fields can be
    // compared directly with what the sample package and the data folder hold.
    const tools::SampleServices::Setup setup = sampleSetup();
    EXPECT_EQ(7100, setup.gamePort) << "config.plist's gameServerPort";
    EXPECT_EQ(7101, setup.updatePort) << "config.plist's updateUrl";
    EXPECT_EQ(8003, setup.accountPort) << "the SDK's test service: the sample is no release";
    EXPECT_EQ("1001", setup.appId);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(setup.warnings.empty())
        << "the sample names only what is served: " << setup.warnings.front();
    EXPECT_EQ(100, setup.protocol.ping);
    EXPECT_FALSE(setup.accounts.empty());
    EXPECT_EQ("1.0.1", setup.version);
    // The served bytes are decoded from GB18030 and compared with the UTF-8 file. Wrapping the
    // expected text in an optional makes failed decoding a mismatch too.
    EXPECT_EQ(std::optional<std::string>(noticeText()),
              host::NSStringEncoding::decode(setup.notice, host::NSStringEncoding::kGB18030))
        << "the notice is served in GB18030";
    // Fatal, since the lines below read the first archive.
    ASSERT_EQ(1u, setup.archives.size());
    EXPECT_EQ("res_update.zip", setup.archives[0].first);
    // Zip files begin with the letters PK, which shows that a real archive was packed.
    EXPECT_EQ("PK", setup.archives[0].second.substr(0, 2));
}

TEST(SampleServicesSetup, NamesWhatThePackageAsksForThatIsNotServed)
{
    gctest::ScratchFolder package("package");
    const std::string map = sampleSetup().world.mapPath;
    // Copies what the package needs except config.plist, which each row below writes with one
    // value changed.
    for (const std::string& file : {std::string("Info.plist"), std::string("settings/sdk.json"),
                                    std::string(tools::SampleProtocol::kModulePath), map})
    {
        ASSERT_TRUE(
            gctest::writeFile(package.file(file), gctest::readFile(samplePackage() + "/" + file)));
    }
    const Json::Value sample = host::NSPropertyListSerialization::dictionaryWithContentsOfFile(
        samplePackage() + "/config.plist");
    // A row either leaves the setup usable with one warning or, with an empty warning, must be
    // refused. The refusals are values no service can be set up from: https, an update address on
    // another host, port 70000 above the limit of 65535, and no port at all.
    const struct
    {
        const char* key;
        const char* value;
        const char* warning; // empty: refused
    } cases[] = {
        {"noticeUrl", "http://127.0.0.1:7102/notice/notice.txt",
         "\"noticeUrl\" (http://127.0.0.1:7102/notice/notice.txt) is not served"},
        {"backupUrl", "http://127.0.0.1:7101/elsewhere/", "\"backupUrl\""},
        {"noticeBackupUrl", "http://127.0.0.1/notice-backup/notice.txt", "\"noticeBackupUrl\""},
        {"gameServerHost", "192.0.2.1", "\"gameServerHost\" (192.0.2.1)"},
        {"updateUrl", "https://127.0.0.1:7101/update/", ""},
        {"updateUrl", "http://192.0.2.1:7101/update/", ""},
        {"gameServerPort", "70000", ""},
        {"gameServerPort", "", ""},
    };
    for (const auto& c : cases)
    {
        // A fresh copy for each row, so that changes do not add up and a warning can only come
        // from this row's key.
        Json::Value config = sample;
        config[c.key] = c.value;
        ASSERT_TRUE(
            gctest::writeFile(package.file("config.plist"),
                              host::NSPropertyListSerialization::dataWithPropertyList(config)));
        tools::SampleServices::Setup setup;
        std::string error;
        const bool loaded =
            tools::SampleServices::load(package.path(), sampleServicesData(), setup, error);
        if (*c.warning == '\0')
        {
            EXPECT_FALSE(loaded) << c.key << " = " << c.value;
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(loaded) << error;
        // Exactly one warning also proves that the untouched keys raised none.
        ASSERT_EQ(1u, setup.warnings.size()) << c.key;
        EXPECT_TRUE(contains(setup.warnings[0], c.warning)) << setup.warnings[0];
    }

    // The sample's own configuration goes back first. Otherwise the last row's empty port would
    // make the load fail before the missing map could be reported.
    ASSERT_TRUE(gctest::writeFile(package.file("config.plist"),
                                  host::NSPropertyListSerialization::dataWithPropertyList(sample)));
    fs::remove(package.file(map));
    tools::SampleServices::Setup setup;
    std::string error;
    // A missing map is only a warning: the services can run without it, and the load must still
    // succeed.
    ASSERT_TRUE(tools::SampleServices::load(package.path(), sampleServicesData(), setup, error))
        << error;
    ASSERT_EQ(1u, setup.warnings.size());
    EXPECT_EQ("the map to enter, " + map + ", is not in the package", setup.warnings[0]);
}

TEST(SampleProtocolModule, IsReadFromTheLuaModuleAndRefusedWhenItIsNoProtocol)
{
    tools::SampleProtocol protocol;
    std::string error;
    ASSERT_TRUE(tools::SampleProtocol::read(
        samplePackage() + "/" + tools::SampleProtocol::kModulePath, protocol, error))
        << error;
    EXPECT_EQ(101, protocol.pong);
    EXPECT_EQ(200, protocol.greeting);
    EXPECT_EQ(301, protocol.mapEntered);
    EXPECT_EQ(401, protocol.chatEcho);

    gctest::ScratchFolder folder("protocol");
    // Holds every id except CHAT_ECHO, so each row that uses it decides the outcome by that one
    // entry.
    const std::string whole =
        "PING = 100, PONG = 101, GREETING = 200, ENTER_MAP = 300, MAP_ENTERED = 301, CHAT = 400, ";
    // The limits in numbers: 400 is already CHAT, 40000 is above 32767, the largest signed 16-bit
    // value, and 400.5 is no integer. The row with os.exit(3) would end the test program itself if
    // the module were run with Lua's os library loaded; the error has to name os instead.
    const struct
    {
        const char* what;
        std::string module;
        const char* reason;
    } cases[] = {
        {"an id missing", "return { " + whole + "}", "CHAT_ECHO is missing"},
        {"an id twice", "return { " + whole + "CHAT_ECHO = 400 }",
         "CHAT_ECHO names a packet twice"},
        {"beyond a signed 16-bit id", "return { " + whole + "CHAT_ECHO = 40000 }",
         "CHAT_ECHO is missing or not an integer"},
        {"a fraction", "return { " + whole + "CHAT_ECHO = 400.5 }",
         "CHAT_ECHO is missing or not an integer"},
        {"no table", "return 7", "returns no table"},
        {"code that needs a library", "os.exit(3)", "os"},
        {"no Lua", "return {", "expected"},
    };
    for (const auto& c : cases)
    {
        const std::string path = folder.file("protocol.lua");
        ASSERT_TRUE(gctest::writeFile(path, c.module));
        tools::SampleProtocol read;
        // Cleared so that the reason left by the previous row cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(tools::SampleProtocol::read(path, read, error)) << c.what;
        EXPECT_TRUE(contains(error, c.reason)) << c.what << ": " << error;
    }
}

// --- the program's command line --------------------------------------------------------------

TEST(GcservicesCommandLine, RefusesWhatItCannotDoWithAReason)
{
    gctest::ScratchFolder empty("empty");
    gctest::ScratchFolder deep("deep");
    // nested past the depth the reader goes into
    ASSERT_TRUE(gctest::writeFile(deep.path() + "/services.json", std::string(100000, '[')));
    // Holds a port for the whole test, so that the program fails to listen there.
    gctest::RefusingPort taken;
    const std::string port = std::to_string(taken.port());
    // The exit code tells the kinds of failure apart: 2 for a command line it does not understand,
    // 1 for data it cannot read or a port it cannot take, 0 for the help. 65536 is the first
    // number past the valid ports.
    const struct
    {
        std::string arguments;
        int exitCode;
        std::string says;
    } cases[] = {
        {"--bogus", 2, "gcservices: unknown argument --bogus"},
        {"--game-port", 2, "--game-port needs a value"},
        {"--update-port 65536", 2, "--update-port takes a port from 0 (any free one) to 65535"},
        {"--account-port -1", 2, "--account-port takes a port"},
        {"--package " + gctest::shellQuoted(empty.path()), 1,
         "cannot read " + empty.path() + "/config.plist"},
        {"--data " + gctest::shellQuoted(empty.path()), 1,
         "cannot read " + empty.path() + "/services.json"},
        {"--data " + gctest::shellQuoted(deep.path()), 1,
         "cannot read " + deep.path() + "/services.json: Exceeded stackLimit"},
        {"--update-port 0 --account-port 0 --game-port " + port, 1,
         "cannot listen on 127.0.0.1:" + port + " for the game server"},
        {"--help", 0, "usage: gcservices"},
    };
    for (const auto& c : cases)
    {
        // If the program started serving instead of refusing, it would not end by itself; timeout
        // stops it after 20 seconds and exits with 124, which no row expects. Error output is
        // joined in because the reasons are looked for in run.output.
        const gctest::ProgramRun run = gctest::runCommand(
            "timeout 20 " + gctest::shellQuoted(gctest::builtProgram("gcservices")) + " " +
            c.arguments + " 2>&1");
        EXPECT_EQ(c.exitCode, run.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_TRUE(contains(run.output, c.says)) << c.arguments << "\n" << run.output;
    }
}

TEST(GcservicesProgram, StopsOnTheSignalsAndWithItsParentAndTakesItsPortsFileAlong)
{
    for (int stop : {SIGINT, SIGTERM, SIGHUP})
    {
        ServicesProgram services;
        ASSERT_TRUE(services.waitUntilReady()) << services.program().output();
        services.program().signal(stop);
        // Exit code 0 means that the program caught the signal and shut down in order. A process
        // killed by the signal would not report it.
        EXPECT_EQ(0, services.program().waitForExit()) << services.program().output();
        EXPECT_TRUE(contains(services.program().output(), "gcservices: stopped"));
        EXPECT_FALSE(gctest::fileExists(services.portsFile()))
            << "a ports file left behind names ports nobody serves";
    }

    // A shell that starts it in the background and is then killed outright.
    gctest::ScratchFolder folder("parent");
    const std::string ports = folder.file("ports");
    // The command passes through two shells, so it is quoted twice: the inner quotes are for bash,
    // the outer ones for the shell that runs the whole line. exec makes bash the process that is
    // signalled, and "& wait" keeps it alive as the parent of gcservices.
    gctest::BackgroundProgram parent(
        "exec /bin/bash -c " +
        gctest::shellQuoted(gctest::shellQuoted(gctest::builtProgram("gcservices")) +
                            " --stop-with-parent --game-port 0 --update-port 0 "
                            "--account-port 0 --ports-file " +
                            gctest::shellQuoted(ports) + " & wait"));
    ASSERT_TRUE(gctest::waitUntil([&] { return gctest::fileExists(ports); })) << parent.output();
    // SIGKILL cannot be caught, so bash has no chance to pass anything on. gcservices has to
    // notice by itself that its parent is gone, and the vanishing ports file shows that it did.
    parent.signal(SIGKILL);
    EXPECT_TRUE(gctest::waitUntil([&] { return !gctest::fileExists(ports); })) << parent.output();
    EXPECT_TRUE(parent.waitForGroupEnd()) << "gcservices outlived the shell that started it";
}

// --- the account and payment service, through the SDK -----------------------------------------

class AccountServiceOfTheProgram : public sdktest::SDKTest
{
protected:
    void SetUp() override
    {
        SDKTest::SetUp();
        ASSERT_TRUE(m_services.waitUntilReady()) << m_services.program().output();
        // Both addresses point at the same program, which answers the account calls and the
        // payment calls on one port.
        configureAsTheShell(m_services.accountURL(), m_services.accountURL());
    }

    void autoLoginAs(const std::string& account, const std::string& password)
    {
        // Emptied so that the wait below counts the events of this attempt only.
        ui().events.clear();
        VXUserDefaultsTool::updateLastLoginWithAccount(account, password);
        ASSERT_TRUE(vxsdk::getInstance()->isAutoLogin());
        vxsdk::getInstance()->autoLogin();
        // Two events mark the end of an attempt, whether it succeeds or fails. After a failure the
        // last one is the message shown to the player.
        ASSERT_TRUE(pumpUntil([&] { return ui().events.size() >= 2; }));
    }

    // Built with the fixture, so the program is already starting when SetUp waits for it, and it
    // is stopped when the fixture is destroyed.
    ServicesProgram m_services;
    sdktest::NotificationRecorder m_notifications;
};

TEST_F(AccountServiceOfTheProgram, InitialisesTheSDKAndLogsInTheSampleAccountsOnly)
{
    const tools::SampleServices::Setup setup = sampleSetup();
    vxsdk::getInstance()->initSDK();
    // The initialisation answers later through a notification, so the test pumps until one has
    // arrived before it reads the first entry.
    ASSERT_TRUE(
        pumpUntil([&] { return !m_notifications.named(vxsdk::kInitResultNotification).empty(); }));
    EXPECT_TRUE(m_notifications.named(vxsdk::kInitResultNotification)[0].result->isSuccess);
    EXPECT_TRUE(vxsdk::getInstance()->isInit());

    const std::string account = setup.accounts.at(0).first;
    autoLoginAs(account, setup.accounts.at(0).second);
    const auto logins = m_notifications.named(vxsdk::kLoginResultNotification);
    ASSERT_EQ(1u, logins.size());
    EXPECT_TRUE(logins[0].result->isSuccess);
    // rfind with position 0 can only match at the very start, so a result of 0 means that the
    // session id begins with "SID-".
    EXPECT_EQ(0u, VXLoginInfo::getInstance()->sid().rfind("SID-", 0))
        << VXLoginInfo::getInstance()->sid();

    autoLoginAs(account, "not-the-password");
    // The recorder keeps what it has seen, so the count of 1 is still the successful login from
    // before.
    EXPECT_EQ(1u, m_notifications.named(vxsdk::kLoginResultNotification).size())
        << "a failed login is never notified";
    EXPECT_EQ("message 账号或密码错误", ui().events.back());

    const std::string output = m_services.program().output();
    EXPECT_TRUE(contains(output, "gcservices: account: POST /init 200")) << output;
    EXPECT_TRUE(contains(output, "gcservices: account: POST /login/v3/nlogin 200")) << output;
    // The correct password was sent in the login above, so its absence from the output is a real
    // check.
    EXPECT_FALSE(contains(output, setup.accounts.at(0).second)) << "passwords never reach the log";
}

TEST_F(AccountServiceOfTheProgram, TakesTheSampleCardsAtTheirFaceValuesOnly)
{
    const tools::SampleServices::Setup setup = sampleSetup();
    ASSERT_FALSE(setup.cards.empty());
    const tools::SampleServices::Setup::Card& card = setup.cards.at(0);
    // Sends one card payment and returns the reply's status and message with a space between. The
    // order, the price of 600 and the card number stay the same; only the face value and the
    // password vary.
    auto payByCard = [&](int faceValue, const std::string& password) {
        std::string status;
        VXHttpTool::sendAsynchronousHttpRequestWithURL(
            VXConstant::payAppendURL(VXConstant::kCardPayPath),
            VXCreateRequestData()
                .createDataWithCpOrderIdAndUidAndCardTypeAndPriceAndCardPriceAndCardNoAndCardPassword(
                    "tour-1", "U1", 0, 600, faceValue, card.number, password),
            [&](const host::NSHTTPURLResponse&, const std::string& data,
                const host::NSErrorPtr& error) {
                status = VXReply(data, error).status() + " " + VXReply(data, error).msg();
            });
        // An empty status means no reply yet. The callback puts in at least the space, so even a
        // reply without status or message ends the wait.
        EXPECT_TRUE(pumpUntil([&] { return !status.empty(); }));
        return status;
    };
    EXPECT_EQ("VXZFQM_004 充值卡序列号或密码错误", payByCard(card.faceValue, card.password + "0"));
    // Picks a face value that differs from the card's own whatever the sample holds: 20 for a card
    // of 10, otherwise 10.
    EXPECT_EQ("VXZFQM_005 支付金额必须和卡面额一致",
              payByCard(card.faceValue == 10 ? 20 : 10, card.password));
    // The same card is accepted after two refusals, so a refused attempt does not use it up.
    EXPECT_EQ("VXZFQM_000 充值卡订单已提交", payByCard(card.faceValue, card.password));
    const std::string output = m_services.program().output();
    EXPECT_TRUE(contains(output, "gcservices: account: POST /pay/sign/szf 200")) << output;
    EXPECT_FALSE(contains(output, card.password)) << "card data never reach the log";
    EXPECT_FALSE(contains(output, card.number));
}

// --- the update service, through the updater ----------------------------------------------------

class UpdateServiceOfTheProgram : public updatertest::UpdaterTest
{
protected:
    void SetUp() override
    {
        // The base class has to prepare the package first, because the program is told to rewrite
        // the config.plist in it.
        UpdaterTest::SetUp();
        // The package's configuration, pointed at the program by the program itself.
        m_services.reset(new ServicesProgram("--client-config " +
                                             gctest::shellQuoted(packagePath() + "/config.plist")));
        ASSERT_TRUE(m_services->waitUntilReady()) << m_services->program().output();
    }
    void TearDown() override
    {
        // The program is stopped before the base class clears up, the reverse of the order in
        // SetUp.
        m_services.reset();
        UpdaterTest::TearDown();
    }

    // Held by pointer because its command line needs packagePath(), so it is created in SetUp and
    // not together with the fixture.
    std::unique_ptr<ServicesProgram> m_services;
};

TEST_F(UpdateServiceOfTheProgram, ServesTheNoticeTheNewerVersionAndItsArchive)
{
    // Read after SetUp has seen the program ready, so the addresses are the rewritten ones, while
    // a key such as subChannel must have survived the rewriting.
    const Json::Value config = host::NSPropertyListSerialization::dictionaryWithContentsOfFile(
        packagePath() + "/config.plist");
    EXPECT_EQ("test", config["subChannel"].asString()) << "the file's own keys stay";
    EXPECT_EQ("http://127.0.0.1:" + std::to_string(m_services->updatePort()) + "/update/",
              config["updateUrl"].asString());

    // Receives the flow's calls and records them as short texts. Declared before the flow, so it
    // is still there when the flow is destroyed.
    updatertest::RecordingSplash splash;
    std::shared_ptr<UpdateFlow> flow = UpdateFlow::create(&splash);
    flow->setDelegate(&splash);
    flow->viewDidAppear();
    ASSERT_TRUE(runFramesUntil([&] { return splash.saw("enter-button"); }))
        << m_services->program().output();
    // The player closes the notice.
    flow->enterGame();
    // The login step appears only after the notice has been closed, and by then the new version
    // must have been fetched and unpacked, which the checks below rely on.
    ASSERT_TRUE(runFramesUntil([&] { return splash.saw("login:otherChannel"); }))
        << m_services->program().output();

    ASSERT_EQ(1u, splash.notices.size());
    EXPECT_EQ(noticeText(), splash.notices[0]);
    EXPECT_FALSE(splash.asked) << "the sample's update is forced";
    EXPECT_EQ(
        "1.0.1",
        host::NSUserDefaults::standardUserDefaults()->stringForKey("appVersion").value_or(""));
    // The override folder must now hold the downloaded resources, recognised by the origin written
    // in them.
    EXPECT_TRUE(contains(gctest::readFile(overridePath() + "/data/resources.json"),
                         "\"origin\": \"downloaded\""));
    // The archive's path below assets ends up directly in the override folder:
    // assets/data/news.txt becomes data/news.txt.
    EXPECT_EQ(gctest::readFile(sampleServicesData() + "/update/res_update/assets/data/news.txt"),
              gctest::readFile(overridePath() + "/data/news.txt"));
    EXPECT_FALSE(fs::exists(documentsPath() + "/res_update.zip"))
        << "the download is removed once unpacked";
    flow.reset();
}

// --- the game server, through the game connection ------------------------------------------------

class GameServerOfTheProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_services.waitUntilReady()) << m_services.program().output();
        std::string error;
        ASSERT_TRUE(tools::SampleProtocol::read(
            samplePackage() + "/" + tools::SampleProtocol::kModulePath, m_protocol, error))
            << error;
        ConnectionManager::ScriptBridge bridge;
        // Where the client would run its script handler, the test notes the packet id and its
        // fields. The fields must be unpacked inside this call, while the packet is still the
        // current one.
        bridge.executeNetPacketHandler = [this](int, int id) {
            m_packets.push_back(std::to_string(id) + " " + fieldsOf(id));
            return 0;
        };
        bridge.executeConnStateHandler = [this](int, int code) {
            m_states.push_back(code);
            return 0;
        };
        // Installed before the manager is created and started, so that no packet or state can pass
        // unrecorded.
        ConnectionManager::setScriptBridge(bridge);
        m_manager = ConnectionManager::sharedConnectionManager();
        ASSERT_EQ(1, m_manager->StartNet());
        // The handler numbers have no meaning in this test, since both lambdas ignore their first
        // argument.
        m_manager->registerScriptExecHandler(1);
        m_manager->registerConnStateHandler(2);
    }
    void TearDown() override
    {
        // The manager goes first and the bridge is emptied after it. The lambdas hold this
        // fixture's pointer and must not be called once it is gone.
        ConnectionManager::purgeConnectionManager();
        ConnectionManager::setScriptBridge(ConnectionManager::ScriptBridge());
    }

    // The fields of the sample protocol's server packets, read while the packet is current.
    std::string fieldsOf(int id)
    {
        // The greeting and the chat echo share one layout of two texts, so one branch reads both.
        if (id == m_protocol.greeting || id == m_protocol.chatEcho)
        {
            // Each unpacking moves on to the next field. The first result is kept in a variable
            // because C++ does not fix the order in which two calls inside one + expression run.
            const std::string first = m_manager->UnpackString();
            return first + "|" + m_manager->UnpackString();
        }
        if (id == m_protocol.mapEntered)
        {
            const std::string map = m_manager->UnpackString();
            const int64_t x = m_manager->UnpackNumber(2);
            const int64_t y = m_manager->UnpackNumber(2);
            return map + "|" + std::to_string(x) + "|" + std::to_string(y) + "|" +
                   m_manager->UnpackString();
        }
        if (id == m_protocol.pong)
        {
            // The number argument has to match the one used for packing: the ping below adds its
            // round number with 1, and the pong gives it back in the same form.
            const int64_t round = m_manager->UnpackNumber(1);
            return std::to_string(round) + "|" + m_manager->UnpackString();
        }
        // An id without a known layout still leaves an entry, so an unexpected answer shows up in
        // the final comparison.
        return "?";
    }

    // Frames of MainGame's update until `ready`, within a bound.
    bool framesUntil(const std::function<bool()>& ready)
    {
        // The steady clock does not jump when the system time is set, so the bound really is ten
        // seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline)
        {
            // Received packets are taken in by this call, so without it nothing would reach the
            // recorded lists. The condition is tested right after each update, and the short sleep
            // keeps the loop from taking a whole processor.
            m_manager->updateConnection();
            if (ready())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Builds a packet of texts only, in the order given. The manager holds the packet under
    // construction, so it must be prepared, filled and sent before the next one is begun.
    void send(int id, const std::vector<std::string>& texts)
    {
        m_manager->PacketPrepare(id);
        for (const std::string& text : texts)
        {
            // The length is in bytes, not characters, so Chinese text is sent whole.
            m_manager->PacketAddString(text.c_str(), static_cast<int>(text.size()));
        }
        m_manager->SendPacket();
    }

    ServicesProgram m_services;
    tools::SampleProtocol m_protocol;
    // Not owned here: it is the shared manager, released through purgeConnectionManager in
    // TearDown.
    ConnectionManager* m_manager = nullptr;
    std::vector<std::string> m_packets;
    std::vector<int> m_states;
};

TEST_F(GameServerOfTheProgram, GreetsTellsTheMapEchoesPingsAndChatAndAnswersNothingElse)
{
    const tools::SampleServices::Setup setup = sampleSetup();
    const tools::SampleGameServer::World& world = setup.world;
    ASSERT_EQ(1, m_manager->ConnectToHost("127.0.0.1", m_services.gamePort(), "GAME_DECODER"));
    // Waits for the accepted state and for the first packet, because the checks below read the
    // first entry of both lists. Nothing has been sent yet, so the greeting comes by itself.
    ASSERT_TRUE(framesUntil([&] { return !m_states.empty() && !m_packets.empty(); }));
    EXPECT_EQ(CONN_STATE_SESSION_ACCEPT, m_states[0]);
    const std::string greeting =
        std::to_string(m_protocol.greeting) + " " + world.welcome + "|" + world.serverName;
    EXPECT_EQ(greeting, m_packets[0]);

    // Built by hand because the ping begins with a number, which send() cannot add.
    m_manager->PacketPrepare(m_protocol.ping);
    m_manager->PacketAddNum(7, 1);
    // Two characters of three UTF-8 bytes each make the length of 6.
    m_manager->PacketAddString("你好", 6);
    m_manager->SendPacket();
    // Not in the protocol: no answer, and the server goes on.
    send(999, {"anything"});
    // Sent after the unknown packet on the same connection, so an answer to this one proves that
    // the server kept going.
    send(m_protocol.enterMap, {"tester"});
    send(m_protocol.chat, {"tester", "hello 你好"});
    // Four packets are due: the greeting, the pong, the entered map and the chat echo. Packet 999
    // adds none.
    ASSERT_TRUE(framesUntil([&] { return m_packets.size() >= 4; }))
        << m_services.program().output();
    // The whole list is compared, in order. Had the server answered packet 999, that answer would
    // stand between the pong and the entered map and the lists would differ.
    EXPECT_EQ((std::vector<std::string>{
                  greeting,
                  std::to_string(m_protocol.pong) + " 7|你好",
                  std::to_string(m_protocol.mapEntered) + " " + world.mapPath + "|" +
                      std::to_string(world.x) + "|" + std::to_string(world.y) + "|tester",
                  std::to_string(m_protocol.chatEcho) + " tester|hello 你好",
              }),
              m_packets);
    const std::string output = m_services.program().output();
    // The log is the only place where the ignored packet leaves a trace, so its silence is told
    // apart here from a packet that never arrived.
    EXPECT_TRUE(contains(
        output, "gcservices: game: packet 999 is not in the sample protocol, not answered"))
        << output;
    EXPECT_TRUE(contains(output, "gcservices: game: tester says hello 你好")) << output;
}

} // namespace
