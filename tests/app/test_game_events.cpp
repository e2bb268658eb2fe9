// The Lua engine's game-event operations: what each pushes, what the handler's result turns
// into, and the hooks the application installs (bindings, the connection's script events).
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptHooks.h"
#include "CCLuaEngine.h"
#include "CCNode.h"
#include "net/ConnectionManager.h"
#include "loopback/GamePeer.h"
#include "common/LogCapture.h"

// Fires the Lua engine's event methods and looks at what arrives in Lua and what comes back. A
// test turns a Lua expression into a handler number, passes it to an execute method, then reads
// the global table in which the handler stored its arguments. Two tests go the longer way, through
// the ConnectionManager, whose callbacks are followed by a frame step that calls the handler. All
// tests share one Lua state, so the fixture resets the globals before each of them.
USING_NS_CC;
using loopback::GamePeer;
using loopback::ServerPacket;

namespace {

class GameEventTest : public ::testing::Test
{
protected:
    // The hooks are installed before the default engine is first asked for here, because the test
    // of the game's bindings expects its Lua state to have them open already.
    static void SetUpTestSuite()
    {
        QZRM::ScriptHooks::install();
        CCScriptEngineManager::sharedManager()->setScriptEngine(CCLuaEngine::defaultEngine());
    }

    void SetUp() override
    {
        m_engine = CCLuaEngine::defaultEngine();
        L = m_engine->getLuaState();
        // The argument count is stored apart as n, since the length of a Lua table with nil in it
        // is not reliable. A nil received means that no handler has run yet.
        ASSERT_EQ(0, m_engine->executeString(
                         "received = nil\n"
                         "function record(...) received = {n = select('#', ...), ...} end\n"
                         "function answer(value) return function() return value end end\n"));
    }

    // Puts the expression's value in a global, then turns the function on the stack into a number
    // the engine can call it by. It empties the whole Lua stack on the way out, so it must not be
    // called while a test keeps values there.
    int handlerFor(const std::string& expression)
    {
        std::string code = "handlerFunction = " + expression;
        EXPECT_EQ(0, m_engine->executeString(code.c_str()));
        lua_getglobal(L, "handlerFunction");
        int handler = toluafix_ref_function(L, lua_gettop(L), 0);
        lua_settop(L, 0);
        return handler;
    }

    // received[index] as text ("nil" when absent), and the count of values received
    std::string received(int index)
    {
        std::string code = "receivedText = received and tostring(received[" +
                           std::to_string(index) + "]) or 'no call'";
        m_engine->executeString(code.c_str());
        lua_getglobal(L, "receivedText");
        // The text is copied before the pop, because Lua's pointer is only good while the value is
        // on the stack.
        std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        return text;
    }

    // Needed beside the text, since the boolean true and the string "true" both read as "true".
    std::string receivedType(int index)
    {
        std::string code = "receivedText = received and type(received[" + std::to_string(index) +
                           "]) or 'no call'";
        m_engine->executeString(code.c_str());
        lua_getglobal(L, "receivedText");
        std::string text = lua_tostring(L, -1);
        lua_pop(L, 1);
        return text;
    }

    // Gives -1 when nothing was called and 0 when the handler was called without arguments; 0
    // counts as true in Lua, so it is not replaced by -1.
    int receivedCount()
    {
        m_engine->executeString("receivedCount = received and received.n or -1");
        lua_getglobal(L, "receivedCount");
        int count = (int)lua_tointeger(L, -1);
        lua_pop(L, 1);
        return count;
    }

    CCLuaEngine* m_engine = nullptr;
    lua_State* L = nullptr;
};

} // namespace

TEST_F(GameEventTest, HandlerResultBecomesTheOperationsResult)
{
    struct ResultCase
    {
        const char* handler;
        int expected;
    };
    // Booleans become 1 or 0 and numbers pass through. A string, nil or no result at all gives 0,
    // so the caller can't tell these from false.
    const ResultCase cases[] = {
        {"answer(true)", 1},       {"answer(false)", 0}, {"answer(7)", 7},
        {"answer('a string')", 0}, {"answer(nil)", 0},   {"function() end", 0},
    };
    for (const ResultCase& c : cases)
    {
        EXPECT_EQ(m_engine->executeFrameEvent(handlerFor(c.handler), 1), c.expected) << c.handler;
    }
}

TEST_F(GameEventTest, HandlerZeroReturnsAtOnceWithoutTouchingTheStack)
{
    // Stands for something the caller already has on the stack. The depth must still be 1 after
    // the three calls, so a zero handler may neither push nor clear anything.
    lua_pushstring(L, "caller's value");
    EXPECT_EQ(m_engine->executePlatformEvent(0, 888, "", ""), 0);
    EXPECT_EQ(m_engine->executePacketIdHandler(0), 0);
    EXPECT_EQ(m_engine->executeConnStateHandler(0, 3), 0);
    EXPECT_EQ(lua_gettop(L), 1);
    lua_settop(L, 0);
    EXPECT_EQ(received(1), "no call");
}

TEST_F(GameEventTest, EachOperationPushesItsValuesInOrder)
{
    // One handler serves all the calls below. Each call replaces the recorded table, so its checks
    // have to come before the next call.
    const int handler = handlerFor("record");

    CCNode* node = CCNode::create();
    node->setTag(5);
    // The script gets the node's tag, 5, and not the node itself.
    m_engine->executePanelCheckedEvent(handler, node, true);
    EXPECT_EQ(receivedCount(), 2);
    EXPECT_EQ(received(1), "5");
    EXPECT_EQ(receivedType(2), "boolean");
    EXPECT_EQ(received(2), "true");

    m_engine->executePageChangeEvent(handler, 2, 9);
    EXPECT_EQ(received(1) + "," + received(2), "2,9");

    m_engine->executePlatformEvent(handler, 8, "chat_msg_delete", "");
    // The empty last string still counts as an argument: three values arrive, not two.
    EXPECT_EQ(receivedCount(), 3);
    EXPECT_EQ(received(1) + "|" + received(2) + "|" + received(3), "8|chat_msg_delete|");

    m_engine->executeTextInputEvent(handler, "hello");
    EXPECT_EQ(receivedCount(), 1);
    EXPECT_EQ(received(1), "hello");

    m_engine->executeMapObjectChangeEvent(handler, 0, 42);
    EXPECT_EQ(received(1) + "," + received(2), "0,42");

    // Both values are exact in binary, so they can be compared as text; -2.0 prints as -2.
    CCPoint point(1.5f, -2.0f);
    m_engine->executeFrameChangeEvent(handler, &point);
    EXPECT_EQ(received(1) + "," + received(2), "1.5,-2");

    m_engine->executeFrameEvent(handler, 12);
    EXPECT_EQ(received(1), "12");

    m_engine->executeConnStateHandler(handler, 2);
    EXPECT_EQ(received(1), "2");

    m_engine->executeAsyncTextureEvent(handler, 3, 4);
    EXPECT_EQ(received(1) + "," + received(2), "3,4");

    m_engine->executePacketIdHandler(handler);
    // Zero, and not -1, shows that the handler did run and was given nothing.
    EXPECT_EQ(receivedCount(), 0);
}

TEST_F(GameEventTest, FrameChangeWithoutAPointCallsNothing)
{
    // The handler would answer 1, so a result of 0 shows it was not reached.
    EXPECT_EQ(m_engine->executeFrameChangeEvent(handlerFor("answer(1)"), NULL), 0);
}

TEST_F(GameEventTest, NetPacketCallsItsHandlerWithThePacketId)
{
    m_engine->executeNetPacketHandler(handlerFor("record"), 1001);
    EXPECT_EQ(receivedCount(), 1);
    EXPECT_EQ(received(1), "1001");

    // Without this the packet id recorded above would still be there and hide whether the second
    // call reached a handler.
    m_engine->executeString("received = nil");
    EXPECT_EQ(m_engine->executeNetPacketHandler(0, 1002), 0);
    EXPECT_EQ(received(1), "no call");
}

TEST_F(GameEventTest, ReceivedPacketsReachTheConnectionsExecHandlerThroughTheBridge)
{
    ConnectionManager* connection = ConnectionManager::sharedConnectionManager();
    ASSERT_EQ(connection->StartNet(), 1);
    connection->registerScriptExecHandler(handlerFor("record"));
    // as the event thread hands over a body; the frame step hands the packet to the scripts
    const std::string body =
        GamePeer::serverBody(ServerPacket(1001).bytes(), GamePeer::Packing::Plain);
    connection->onPacket(Session(), reinterpret_cast<const unsigned char*>(body.data()),
                         (int)body.size());
    connection->updateConnection();
    EXPECT_EQ(receivedCount(), 1);
    EXPECT_EQ(received(1), "1001");

    // The same body is fed in once more after this, so the only difference is the missing handler.
    connection->unregisterScriptExecHandler();
    m_engine->executeString("received = nil");
    connection->onPacket(Session(), reinterpret_cast<const unsigned char*>(body.data()),
                         (int)body.size());
    connection->updateConnection();
    EXPECT_EQ(received(1), "no call");
    // Discards the shared connection started here, so that its state does not reach the next test.
    ConnectionManager::purgeConnectionManager();
}

TEST_F(GameEventTest, ConnectionStatesReachTheirHandlerThroughTheBridge)
{
    ConnectionManager* connection = ConnectionManager::sharedConnectionManager();
    connection->registerConnStateHandler(handlerFor("record"));
    // as the event thread reports a failed connect; the frame step hands it to the scripts
    connection->onConnectError("refused");
    connection->updateConnection();
    EXPECT_EQ(receivedCount(), 1);
    EXPECT_EQ(received(1), std::to_string(CONN_STATE_CONNECT_NOT_STARTED));
    // The connection is shared and is not purged in this test, so the handler has to be taken off
    // it.
    connection->unregisterConnStateHandler();
}

TEST_F(GameEventTest, ErrorInAHandlerIsLoggedAndGivesZero)
{
    gctest::LogCapture log;
    // The error must stop at the engine: the C++ caller sees the same 0 as for a handler that
    // returns nothing.
    EXPECT_EQ(m_engine->executeFrameEvent(handlerFor("function() error('broken handler') end"), 1),
              0);
    EXPECT_TRUE(log.contains("[LUA ERROR]"));
    EXPECT_TRUE(log.contains("broken handler"));
}

TEST_F(GameEventTest, NewStatesOpenTheGamesBindings)
{
    lua_getglobal(L, "MapLayer");
    EXPECT_TRUE(lua_istable(L, -1));
    lua_getglobal(L, "CCDirector");
    EXPECT_TRUE(lua_istable(L, -1));
    lua_settop(L, 0);
}

TEST_F(GameEventTest, MapObjectEventsPushTheObjectFirst)
{
    const int handler = handlerFor("record");
    CCNode* object = CCNode::create();

    CCPoint position(12.5f, -3.0f);
    // The object comes first as userdata, followed by x and y as separate numbers.
    m_engine->executeMapObjectPositionEvent(object, handler, &position);
    EXPECT_EQ(receivedCount(), 3);
    EXPECT_EQ(receivedType(1), "userdata");
    EXPECT_EQ(received(2) + "," + received(3), "12.5,-3");
    // The next event overwrites the recorded table, so the object's box is kept in a global of its
    // own for the comparison below.
    ASSERT_EQ(0, m_engine->executeString(
                     "positioned = received[1]; positionedType = tolua.type(received[1])"));

    m_engine->executeMapObjectReleaseEvent(object, handler);
    EXPECT_EQ(receivedCount(), 1);
    // the object keeps its one Lua box across events; being destroyed, it comes emptied
    ASSERT_EQ(0, m_engine->executeString("sameBox = tostring(rawequal(positioned, received[1]))"));
    lua_getglobal(L, "sameBox");
    EXPECT_STREQ(lua_tostring(L, -1), "true");
    // pcall returns false and the message, and the second value is kept. Calling a method on the
    // emptied box must raise an error instead of reaching the destroyed object.
    ASSERT_EQ(0, m_engine->executeString(
                     "_, emptied = pcall(function() return positioned:getTag() end)"));
    lua_getglobal(L, "emptied");
    EXPECT_NE(std::string(lua_tostring(L, -1) ? lua_tostring(L, -1) : "").find("invalid 'self'"),
              std::string::npos);
    lua_getglobal(L, "positionedType");
    // The type name is MapObject although a plain CCNode was passed: the event fixes the type
    // under which scripts see the object.
    EXPECT_STREQ(lua_tostring(L, -1), "MapObject");
    lua_settop(L, 0);

    // nothing to call, or no coordinates to hand over
    m_engine->executeString("received = nil");
    EXPECT_EQ(m_engine->executeMapObjectReleaseEvent(object, 0), 0);
    EXPECT_EQ(m_engine->executeMapObjectPositionEvent(object, 0, &position), 0);
    // Here the handler is valid and only the position is missing, which is enough to skip the
    // call.
    EXPECT_EQ(m_engine->executeMapObjectPositionEvent(object, handler, NULL), 0);
    EXPECT_EQ(received(1), "no call");
}

TEST_F(GameEventTest, UIEventsPushTheirValuesInOrder)
{
    const int handler = handlerFor("record");
    m_engine->executeUIWindowEvent(handler, 17, 2);
    EXPECT_EQ(receivedCount(), 2);
    EXPECT_EQ(received(1) + "," + received(2), "17,2");

    CCNode* widget = CCNode::create();
    widget->setTag(5);
    // As with panels, the widget is represented by its tag, so changing the tag to 3 below changes
    // what the next event delivers.
    m_engine->executeButtonTapEvent(handler, widget, 32);
    EXPECT_EQ(receivedCount(), 2);
    EXPECT_EQ(received(1) + "," + received(2), "5,32");

    widget->setTag(3);
    m_engine->executeTouchLabelTapEvent(handler, widget, 32, "shop");
    EXPECT_EQ(receivedCount(), 3);
    EXPECT_EQ(received(1) + "," + received(2) + "," + received(3), "3,32,shop");

    m_engine->executeUIGuideEvent(handler);
    EXPECT_EQ(receivedCount(), 0);

    // without a handler nothing is called and the stack is left alone
    m_engine->executeString("received = nil");
    // A value is left on the stack again, to show that the four calls with handler 0 return
    // without changing its depth.
    lua_pushstring(L, "caller's value");
    EXPECT_EQ(m_engine->executeUIWindowEvent(0, 1, 0), 0);
    EXPECT_EQ(m_engine->executeButtonTapEvent(0, widget, 32), 0);
    EXPECT_EQ(m_engine->executeTouchLabelTapEvent(0, widget, 32, "shop"), 0);
    EXPECT_EQ(m_engine->executeUIGuideEvent(0), 0);
    EXPECT_EQ(lua_gettop(L), 1);
    lua_settop(L, 0);
    EXPECT_EQ(received(1), "no call");
}
