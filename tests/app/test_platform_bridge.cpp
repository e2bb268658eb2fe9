// The platform bridge as the scripts use it: platform events queued from any thread and handed
// to the Lua handler once a frame, the platform calls reaching the host's URL opener and
// pasteboard and the account SDK, the animation folder switch, and the device and login
// descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "app/ScriptHooks.h"
#include "services/Persistent.h"
#include "services/PlatformInvoke.h"
#include "services/PlatformSettings.h"
#include "CCFileUtils.h"
#include "CCLuaEngine.h"
#include "host/device/UIDevice.h"
#include "host/device/UIPasteboard.h"
#include "host/device/URLOpener.h"
#include "host/ui/UIEventLog.h"
#include "host/foundation/NSJSONSerialization.h"
#include "host/foundation/NSUserDefaults.h"
#include "host/net/Reachability.h"
#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXPayInfo.h"
#include "sdk/core/vxsdk.h"
#include "world/animation/CFAnimationCache.h"
#include "sdk/support/SDKTestSupport.h"
#include "common/LogCapture.h"
#include "engine/support/HeadlessGL.h"
#include "engine/support/LuaScript.h"

// Drives the platform bridge as a game script would, from Lua code run in the engine, and checks
// in C++ what reached the URL opener, the pasteboard, the log and the account SDK. In the other
// direction, postPlatformEvent puts events into a queue and update hands them to the registered
// Lua handler. No scheduler runs here, so the tests call frame() to choose the moment of delivery.
// The bridge, the store and the settings are shared by the process and are purged after each test.
USING_NS_CC;
using QZRM::PlatformInvoke;

namespace {

using Strings = std::vector<std::string>;

// Posts a platform event from native code, for a handler to call while it runs.
int postFromNative(lua_State* L)
{
    // The code and the text come from the Lua caller, and a wrong type raises a Lua error; the
    // data is left empty, so such an event is recorded with nothing after its last bar.
    QZRM::sharedPlatformInvoke()->postPlatformEvent((int)luaL_checkinteger(L, 1),
                                                    luaL_checkstring(L, 2), "");
    return 0;
}

// One test of the bridge: the host and the account SDK isolated as the SDK's own tests have
// them (the bundled sample as the application package), the application's script hooks
// installed and the Lua engine current, the store's writable folder in the scratch folder.
class PlatformBridgeTest : public sdktest::SDKTest
{
protected:
    // The base class goes first because the steps after it rely on its isolated folders and
    // services. The engine must be current and postFromNative registered before a handler can run.
    void SetUp() override
    {
        sdktest::SDKTest::SetUp();
        QZRM::ScriptHooks::install();
        m_engine = CCLuaEngine::defaultEngine();
        CCScriptEngineManager::sharedManager()->setScriptEngine(m_engine);
        L = m_engine->getLuaState();
        lua_register(L, "postFromNative", postFromNative);
        CCFileUtils::sharedFileUtils()->setWriteablePath(documentsFolder());
        host::URLOpener::shared()->clearOpenedURLs();
        // The handler records each event as code, text and data joined by bars, so code 8 with
        // "chat_msg_delete" and no data reads "8|chat_msg_delete|". Code 1 is special: it makes
        // the handler post an event with code 2 while it runs. Defining the function does not
        // register it; until registerHandler() is called the bridge has no handler.
        lua("events = {}\n"
            "bridge = PlatformInvoke:sharedPlatformInvoke()\n"
            "function onPlatformEvent(code, text, data)\n"
            "  events[#events + 1] = code .. '|' .. text .. '|' .. data\n"
            "  if code == 1 then postFromNative(2, 'posted by the handler') end\n"
            "end\n");
    }

    // The reverse of SetUp: the shared objects go while the isolated surroundings still exist, and
    // the base class takes those down last.
    void TearDown() override
    {
        PlatformInvoke::purge();
        QZRM::Persistent::purge();
        QZRM::PlatformSettings::purge();
        sdktest::SDKTest::TearDown();
    }

    // ASSERT_EQ leaves this helper and not the calling test, so after a script error the test is
    // marked as failed but runs on.
    void lua(const std::string& code)
    {
        ASSERT_EQ(m_engine->executeString(code.c_str()), 0) << code;
    }

    std::string luaValue(const std::string& expression)
    {
        return enginetest::luaValueOf(L, expression);
    }

    // Copies the Lua table into C++ strings so that tests can compare whole lists. It empties the
    // Lua stack at the end, so nothing may be kept there across a call.
    Strings events()
    {
        Strings lines;
        lua_getglobal(L, "events");
        // Lua lists start at 1, so the loop runs up to and including the length.
        for (int i = 1; i <= (int)lua_objlen(L, -1); ++i)
        {
            lua_rawgeti(L, -1, i);
            lines.push_back(lua_tostring(L, -1));
            // Removes the string again, which puts the table back at index -1 for the next round.
            lua_pop(L, 1);
        }
        lua_settop(L, 0);
        return lines;
    }

    void registerHandler() { lua("bridge:registerPlatformInvokeScriptHandler(onPlatformEvent)"); }

    // The node's per-frame step, as the scheduler runs it.
    void frame() { QZRM::sharedPlatformInvoke()->update(1.0f / 60); }

    // The fixture itself takes no reference to the engine. A test that removes it from the script
    // manager must retain it first, or this pointer and L would be left dangling.
    CCLuaEngine* m_engine = nullptr;
    lua_State* L = nullptr;
};

} // namespace

TEST_F(PlatformBridgeTest, EventsWaitForAHandlerAndThenArriveOldestFirstInOneFrame)
{
    PlatformInvoke* bridge = QZRM::sharedPlatformInvoke();
    // The logout event has code 888 and the chat event code 8. Posting the higher code first shows
    // that delivery follows the order of posting and not the codes.
    bridge->postPlatformEvent(PlatformInvoke::kLogoutEvent, "", "");
    bridge->postPlatformEvent(PlatformInvoke::kChatMessageDeleteEvent, "chat_msg_delete", "");
    frame();
    EXPECT_EQ(bridge->pendingEventCount(), 2u) << "no handler yet: the events wait";

    registerHandler();
    frame();
    EXPECT_EQ(events(), Strings({"888||", "8|chat_msg_delete|"}));
    EXPECT_EQ(bridge->pendingEventCount(), 0u);
    frame();
    EXPECT_EQ(events().size(), 2u) << "each event once";
}

TEST_F(PlatformBridgeTest, AHandlerThatPostsGetsItsEventInTheNextFrame)
{
    registerHandler();
    // Code 1 makes the handler post code 2 while code 3 is still waiting its turn. The first frame
    // delivers 1 and 3, which were queued when it began, and leaves 2 for the next. If update ran
    // on until the queue was empty, a handler that posts on every call could keep a frame from
    // ending.
    QZRM::sharedPlatformInvoke()->postPlatformEvent(1, "first", "data");
    QZRM::sharedPlatformInvoke()->postPlatformEvent(3, "second", "");
    // The handler posts while it runs: the queue is free by then, and the new event waits.
    frame();
    EXPECT_EQ(events(), Strings({"1|first|data", "3|second|"}));
    frame();
    EXPECT_EQ(events(), Strings({"1|first|data", "3|second|", "2|posted by the handler|"}));
}

TEST_F(PlatformBridgeTest, EventsPostedFromOtherThreadsKeepEachPostersOrder)
{
    registerHandler();
    const int posters = 4;
    const int perPoster = 50;
    std::vector<std::thread> threads;
    for (int p = 0; p < posters; ++p)
    {
        // The poster's number is captured by value, since p changes with the loop while the
        // threads run.
        threads.emplace_back([p] {
            for (int i = 0; i < perPoster; ++i)
            {
                // The code names the poster, 100 to 103, and the text counts its events from 0 to
                // 49, so each recorded line tells who posted it and in which place. SetUp's script
                // has already asked for the shared bridge, so the threads do not race to create
                // it.
                QZRM::sharedPlatformInvoke()->postPlatformEvent(100 + p, std::to_string(i).c_str(),
                                                                "");
            }
        });
    }
    // frames run while the posters post
    for (int i = 0; i < 20; ++i)
    {
        // Frames run on the test's own thread, the one that uses the Lua state. How many events
        // each frame finds depends on timing, and the checks below do not rely on it.
        frame();
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    // After the joins nobody posts any more, so one last frame hands over whatever is left and the
    // total must be 4 * 50 = 200.
    frame();
    const Strings received = events();
    ASSERT_EQ(received.size(), (size_t)(posters * perPoster));
    // Holds the number expected next from each poster. Events of different posters may mix in any
    // way; just the order within one poster is checked.
    std::vector<int> next(posters, 0);
    for (const std::string& line : received)
    {
        // std::stoi stops at the first bar, so "102|7|" gives 102 and poster 2, and next[2] must
        // then be 7. The two range checks protect the index into next.
        const int poster = std::stoi(line) - 100;
        ASSERT_GE(poster, 0);
        ASSERT_LT(poster, posters);
        EXPECT_EQ(line, std::to_string(100 + poster) + "|" + std::to_string(next[poster]) + "|");
        ++next[poster];
    }
}

TEST_F(PlatformBridgeTest, WithoutAScriptEngineQueuedEventsAreDropped)
{
    registerHandler();
    QZRM::sharedPlatformInvoke()->postPlatformEvent(PlatformInvoke::kLogoutEvent, "", "");
    m_engine->retain(); // the manager's reference goes, the engine stays
    CCScriptEngineManager::sharedManager()->removeScriptEngine();
    // A missing engine differs from a missing handler: without a handler the events wait, but
    // without an engine update empties the queue undelivered. The second frame, with the engine
    // back, shows that the logout event does not turn up late.
    frame();
    CCScriptEngineManager::sharedManager()->setScriptEngine(m_engine);
    EXPECT_EQ(QZRM::sharedPlatformInvoke()->pendingEventCount(), 0u);
    frame();
    EXPECT_TRUE(events().empty());
}

TEST_F(PlatformBridgeTest, LinksAndSharedTextsReachTheHost)
{
    host::UIPasteboard* pasteboard = host::UIPasteboard::generalPasteboard();
    // The pasteboard counts its changes, so the test remembers the starting count and later
    // expects exactly one more.
    const int changes = pasteboard->changeCount();
    gctest::LogCapture log;
    std::vector<std::string> uiLines;
    host::UIEventLog::Sink before =
        host::UIEventLog::setSink([&uiLines](const std::string& line) { uiLines.push_back(line); });
    // Code 1 opens a link and code 22 shares a text, with the first text as the type of share. Of
    // the seven calls, one has a usable link and one is a share of type 1 with a content. The rest
    // must have no effect on the opener or the pasteboard, including the nil arguments and the
    // unknown code 99, whose text is a proper link.
    lua("bridge:scriptInvokePlatform(1, 'http://127.0.0.1/notice', '')\n"
        "bridge:scriptInvokePlatform(1, 'not a link', '')\n"
        "bridge:scriptInvokePlatform(1, nil, nil)\n"
        "bridge:scriptInvokePlatform(22, '1', '邀请码 4711')\n"
        "bridge:scriptInvokePlatform(22, '2', 'only logged')\n"
        "bridge:scriptInvokePlatform(22, '1', nil)\n"
        "bridge:scriptInvokePlatform(99, 'http://127.0.0.1/other', 'x')\n");
    // The sink writes into the local uiLines, so the earlier one is put back before that list goes
    // out of scope.
    host::UIEventLog::setSink(before);
    EXPECT_EQ(host::URLOpener::shared()->openedURLs(), Strings({"http://127.0.0.1/notice"}));
    // the link went through the application, as every opened link does
    EXPECT_NE(std::find(uiLines.begin(), uiLines.end(), "openURL http://127.0.0.1/notice"),
              uiLines.end());
    EXPECT_EQ(pasteboard->changeCount(), changes + 1) << "only the share of type 1 with a content";
    EXPECT_EQ(pasteboard->string(), "邀请码 4711");
    EXPECT_TRUE(log.contains("shareWithFriend,type-2,context=only logged"));
}

TEST_F(PlatformBridgeTest, APaymentReachesTheSDKWithTheSixValues)
{
    gctest::LogCapture log;
    // Code 3 splits its text at the semicolons into order, user, goods and price, in that order.
    // The other two of the six values, game name and URL scheme, come from the application package
    // and not from the script.
    lua("bridge:scriptInvokePlatform(3, 'order-77;uid-5;元宝礼包;600', '')");
    VXPayInfo* order = VXPayInfo::getInstance();
    EXPECT_EQ(order->cpOrderId(), "order-77");
    EXPECT_EQ(order->uid(), "uid-5");
    EXPECT_EQ(order->goodsName(), "元宝礼包");
    EXPECT_EQ(order->price(), "600");
    // the sample package's name and identifier
    EXPECT_EQ(order->gameName(), "gameclient");
    EXPECT_EQ(order->urlScheme(), "org.gameclient.sample");
    EXPECT_TRUE(vxsdk::getInstance()->isDisplay()) << "the payment container is presented";
    EXPECT_TRUE(log.contains(
        "payno=order-77,loginUID=uid-5,goodsName=元宝礼包,money=600,packageName=gameclient,"
        "scheme=org.gameclient.sample"));
}

TEST_F(PlatformBridgeTest, APaymentTextWithFewerThanFourItemsIsRefused)
{
    // The entries bring their own Lua quotes, so that nil is passed as a real nil and not as the
    // word. The quoted ones split into three items, nothing and one item, all short of four.
    const char* const texts[] = {"'order-1;uid-5;goods'", "''", "nil", "'order-1'"};
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        gctest::LogCapture log;
        lua(std::string("bridge:scriptInvokePlatform(3, ") + text + ", '')");
        // The order number is still empty in each round, so a refused text does not leave its
        // first items behind in the shared order.
        EXPECT_EQ(VXPayInfo::getInstance()->cpOrderId(), "");
        EXPECT_FALSE(vxsdk::getInstance()->isDisplay());
        EXPECT_TRUE(log.contains("no payment"));
    }
    // more items than four: the first four are the order
    lua("bridge:scriptInvokePlatform(3, 'order-2;uid-6;goods;100;extra', '')");
    EXPECT_EQ(VXPayInfo::getInstance()->cpOrderId(), "order-2");
    EXPECT_EQ(VXPayInfo::getInstance()->price(), "100");
}

TEST_F(PlatformBridgeTest, TheLoginTakesTheSavedAccountFromTheStore)
{
    // saved by an earlier run
    QZRM::Persistent* store = QZRM::sharedPersistent();
    // The entries are saved and the store is purged, so the login call cannot find them in memory
    // and has to load them first.
    store->writeExtraData(QZRM::Persistent::kUsernameKey, "player-one");
    store->writeExtraData(QZRM::Persistent::kPasswordKey, "pw-4711");
    store->persistendData();
    QZRM::Persistent::purge();

    gctest::LogCapture log;
    // Both texts are empty; the account and the password that reach the SDK come from the store
    // alone.
    lua("bridge:scriptInvokePlatform(4, '', '')");
    EXPECT_EQ(VXLoginInfo::getInstance()->account(), "player-one");
    EXPECT_EQ(VXLoginInfo::getInstance()->password(), "pw-4711");
    EXPECT_TRUE(vxsdk::getInstance()->isDisplay()) << "the login container is presented";
    EXPECT_TRUE(log.contains("enterVXPlatform"));
    EXPECT_FALSE(log.contains("pw-4711"));
}

TEST_F(PlatformBridgeTest, TheAnimationFolderSwitch)
{
    // The selector is one less than the number in the script's text: the text '1' gives selector 0
    // and "animate2/". The selector starts at -1, which stands for the plain "animate/" folder,
    // and the text '0' leads back to that folder.
    EXPECT_EQ(PlatformInvoke::animationFolderSelector(), -1);
    EXPECT_STREQ(PlatformInvoke::animationFolder(), "animate/");
    lua("bridge:scriptInvokePlatform(2001, '1', '')");
    EXPECT_EQ(PlatformInvoke::animationFolderSelector(), 0);
    EXPECT_STREQ(PlatformInvoke::animationFolder(), "animate2/");
    EXPECT_STREQ(QZRM::CFAnimationCache::animationFolder(), "animate2/")
        << "where the animation cache reads";
    lua("bridge:scriptInvokePlatform(2001, nil, '')");
    EXPECT_STREQ(PlatformInvoke::animationFolder(), "animate2/") << "a null text leaves the folder";
    lua("bridge:scriptInvokePlatform(2001, '0', '')");
    EXPECT_STREQ(PlatformInvoke::animationFolder(), "animate/");
}

TEST_F(PlatformBridgeTest, ThePlatformDescriptionNamesTheNetworkOfTheProbeHost)
{
    // The view's size comes back in the description as "resolution:96*64", so a view has to exist
    // before the script asks.
    ASSERT_NE(enginetest::headlessView(96, 64), nullptr);
    host::UIDevice* device = host::UIDevice::currentDevice();
    device->setMachine("iPhone7,2");
    device->setSystemVersion("9.0");
    QZRM::PlatformSettings::shared()->setValue(QZRM::PlatformSettings::kNetworkProbeHost,
                                               "probe.test");
    struct Case
    {
        host::Reachability::NetworkStatus status;
        const char* name;
    };
    const Case cases[] = {
        {host::Reachability::NotReachable, "No Net"},
        {host::Reachability::ReachableViaWiFi, "WiFi"},
        {host::Reachability::ReachableViaWWAN, "GPRS"},
    };
    for (const Case& c : cases)
    {
        std::string probed;
        // The probe takes the place of a real network check. It returns the status of the current
        // case and notes the host it was asked about, which must be the one from the settings.
        host::Reachability::setProbe([&](const std::string& host) {
            probed = host;
            return c.status;
        });
        // The whole text is compared, so the names, their order and the empty fields all belong to
        // the format, and the spelling "nettpye" has to stay as it is.
        EXPECT_EQ(luaValue("bridge:getPlatformInfo()"),
                  std::string("platform:IOS|memorytotal:|memoryunused:|nettpye:") + c.name +
                      "|model:iPhone7,2|provider:|sdk:|sdkversion:9.0|resolution:96*64|cpu:|"
                      "cpumaxfreq:|cpucores:"
                      "|hasSDcard:0|versionCode:100");
        EXPECT_EQ(probed, "probe.test");
    }
}

TEST_F(PlatformBridgeTest, TheLoginInformationBeforeAnyLogin)
{
    Json::Value info;
    ASSERT_TRUE(
        host::NSJSONSerialization::JSONObjectWithData(luaValue("bridge:getSDKInfo()"), info));
    ASSERT_TRUE(info.isObject());
    // JsonCpp lists member names sorted, with capitals before small letters. The exact list also
    // shows that no uid or sid member is present before a login.
    EXPECT_EQ(info.getMemberNames(), Strings({"NewIosClient", "resversion", "versioncode"}));
    EXPECT_EQ(info["NewIosClient"].asString(), "new");
    // the installed resources are the package's until the updater says otherwise
    EXPECT_EQ(info["resversion"].asString(), "100");
    EXPECT_EQ(info["versioncode"].asString(), "100");

    host::NSUserDefaults::standardUserDefaults()->setString("newVersion", "1.2.3");
    ASSERT_TRUE(
        host::NSJSONSerialization::JSONObjectWithData(luaValue("bridge:getSDKInfo()"), info));
    // The dots are taken out of the saved version, so "1.2.3" is reported as "123"; with no saved
    // version the value was the package's own 100.
    EXPECT_EQ(info["resversion"].asString(), "123");
}

TEST_F(PlatformBridgeTest, TheLoginInformationCarriesTheSessionButNoLogLineShowsIt)
{
    // The saved login entries are passed on as members of the description. The commas inside sid
    // must reach the script unchanged.
    host::NSUserDefaults::standardUserDefaults()->setDictionary(
        "loginInfo", {{"uid", "uid-5"}, {"sid", "session-secret,,,2"}, {"channelid", "0"}});
    gctest::LogCapture log;
    Json::Value info;
    ASSERT_TRUE(
        host::NSJSONSerialization::JSONObjectWithData(luaValue("bridge:getSDKInfo()"), info));
    EXPECT_EQ(info["sid"].asString(), "session-secret,,,2");
    EXPECT_EQ(info["uid"].asString(), "uid-5");
    // The description is logged as well, with the uid readable but the session left out. The
    // script still gets the full sid, so the hiding must apply to the logged text and not to the
    // returned one.
    EXPECT_TRUE(log.contains("jsonstr=="));
    EXPECT_TRUE(log.contains("uid-5"));
    EXPECT_FALSE(log.contains("session-secret"));
}
