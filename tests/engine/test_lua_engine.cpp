// The Lua host: handler calls and their results, error reporting, search paths and loaders,
// and the glue that tracks engine objects pushed into Lua.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCLuaEngine.h"
#include "CCDirector.h"
#include "CCLayer.h"
#include "CCNode.h"
#include "CCActionInstant.h"
#include "CCScheduler.h"
#include "CCSet.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "engine/support/HeadlessGL.h"
#include "engine/support/LuaTestEngine.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/ScratchFolder.h"

USING_NS_CC;

namespace {

using TestLuaEngine = enginetest::LuaTestEngine;

// Gives each test a fresh engine with its own Lua state, so globals, handlers and packages don't
// carry over. Tests run Lua text, call handlers by id and then check three things: the result, the
// captured log and that the Lua stack is back where it was.
class LuaEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_engine = new TestLuaEngine();
        // The manager owns the current engine; objects report their destruction to it.
        CCScriptEngineManager::sharedManager()->setScriptEngine(m_engine);
        // The state belongs to the engine and ends with it, so it isn't closed here.
        L = m_engine->getLuaState();
    }

    // Takes the engine away through the manager that owns it; tests must not release m_engine
    // themselves.
    void TearDown() override { CCScriptEngineManager::sharedManager()->removeScriptEngine(); }

    // Runs text that must succeed.
    void run(const std::string& code)
    {
        // The assertion returns from this helper only. The calling test goes on, so its later
        // checks may fail as well.
        ASSERT_EQ(0, m_engine->executeString(code.c_str())) << code << "\n" << logText();
    }

    // A handler id for the global function of that name.
    int handlerFor(const char* globalName) { return m_engine->handlerFor(globalName); }

    // Reads a global as text and leaves the stack as it was. Lua counts numbers as strings here,
    // so 5 reads as "5", while nil, booleans and tables give the marker text. The value is copied
    // before the pop because Lua may free the string afterwards.
    std::string globalString(const char* name)
    {
        lua_getglobal(L, name);
        std::string value = lua_isstring(L, -1) ? lua_tostring(L, -1) : "<not a string>";
        lua_pop(L, 1);
        return value;
    }

    std::string logText() const { return m_log.text(); }

    // The error lines of the log, one an error; the traceback lines after each are left out.
    std::vector<std::string> errorLines() const
    {
        std::vector<std::string> errors;
        for (const std::string& line : m_log.lines())
        {
            // Searching backwards from position 0 can only match at the start of the line, so this
            // is a prefix test.
            if (line.rfind("[LUA ERROR] ", 0) == 0)
            {
                errors.push_back(line);
            }
        }
        return errors;
    }

    TestLuaEngine* m_engine = nullptr;
    lua_State* L = nullptr;
    // As a member it captures from before SetUp until after TearDown. Tests that count lines rely
    // on the engine's start logging nothing.
    gctest::LogCapture m_log;
};

TEST_F(LuaEngineTest, HandlerResultBecomesAnInteger)
{
    struct Case
    {
        const char* body;
        int expected;
    };
    // Numbers lose their fraction and booleans become 1 or 0. Everything else gives 0, including
    // '5': a string isn't converted even though Lua arithmetic would do so.
    const Case cases[] = {
        {"return 7", 7},    {"return 3.9", 3},   {"return -2", -2},
        {"return true", 1}, {"return false", 0}, {"return 'text'", 0},
        {"return '5'", 0},  {"return nil", 0},   {"", 0},
        {"return {}", 0},
    };
    for (const Case& c : cases)
    {
        // Each round redefines the global and asks for a new id, since an id stays tied to the
        // function it was made for.
        run(std::string("function handler() ") + c.body + " end");
        int handler = handlerFor("handler");
        ASSERT_NE(0, handler);
        EXPECT_EQ(c.expected, m_engine->executeFunctionByHandler(handler, 0)) << c.body;
        EXPECT_EQ(0, lua_gettop(L)) << c.body;
    }
}

TEST_F(LuaEngineTest, HandlerReceivesItsArgumentsInPushOrder)
{
    run("function handler(...) local parts = {} for i = 1, select('#', ...) do parts[i] = "
        "tostring((select(i, ...))) end"
        " received = table.concat(parts, ',') return select('#', ...) end");
    int handler = handlerFor("handler");
    // The arguments must be the topmost values when the call is made, so the test starts from an
    // empty stack.
    m_engine->cleanStack();
    m_engine->pushInt(5);
    m_engine->pushString("five");
    m_engine->pushFloat(1.5f);
    m_engine->pushBoolean(true);
    // A value pushed directly through the Lua API counts as an argument like those from the
    // engine's push methods.
    lua_pushstring(L, "last");
    EXPECT_EQ(5, m_engine->executeFunctionByHandler(handler, 5));
    EXPECT_EQ("5,five,1.5,true,last", globalString("received"));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(LuaEngineTest, UnknownHandlerIsLoggedAndItsArgumentsDropped)
{
    m_engine->cleanStack();
    m_engine->pushInt(1);
    m_engine->pushInt(2);
    // No handler has this id. The two arguments must still be removed, or each failed call would
    // leave the stack a little higher.
    EXPECT_EQ(0, m_engine->executeFunctionByHandler(987654, 2));
    EXPECT_EQ(0, lua_gettop(L));
    ASSERT_EQ(1u, m_log.lines().size());
    EXPECT_EQ("[LUA ERROR] function refid '987654' does not reference a Lua function",
              m_log.lines()[0]);
}

// Without an error handler of the scripts', the engine logs the error and where it came from.
TEST_F(LuaEngineTest, HandlerErrorIsLoggedWithItsTraceback)
{
    // Level 0 keeps Lua from putting the file and line before the message, so the log shows
    // exactly "boom".
    run("function handler() error('boom', 0) end");
    EXPECT_EQ(0, m_engine->executeFunctionByHandler(handlerFor("handler"), 0));
    EXPECT_EQ(0, lua_gettop(L));
    // Text run from a string is named after its own source in tracebacks. Lua shortens long names,
    // so the code is kept short enough to appear whole. The function shows as a place rather than
    // a name because it was called from C.
    const std::string chunk = "[string \"function handler() error('boom', 0) end\"]:1";
    const std::vector<std::string> expected = {
        "[LUA ERROR] boom",
        "stack traceback:",
        "\t[C]: in function 'error'",
        "\t" + chunk + ": in function <" + chunk + ">",
    };
    EXPECT_EQ(expected, m_log.lines()) << logText();
}

// A deep stack is told by its first twelve and its last ten levels, as Lua's traceback does.
TEST_F(LuaEngineTest, ADeepTracebackKeepsItsEnds)
{
    // The recursive call isn't returned, so it is no tail call and each level stays on the stack.
    // Starting at 40 there are 41 levels of down, plus error and handler: 43 in all, of which 22
    // are shown.
    run("function down(n) if n == 0 then error('bottom', 0) end down(n - 1) end");
    run("function handler() down(40) end");
    EXPECT_EQ(0, m_engine->executeFunctionByHandler(handlerFor("handler"), 0));
    const std::vector<std::string> lines = m_log.lines();
    // The message and the heading, twelve levels, the dots, then ten levels: 25 lines, which puts
    // the dots at index 14.
    ASSERT_EQ(2u + 12 + 1 + 10, lines.size()) << logText();
    EXPECT_EQ("[LUA ERROR] bottom", lines[0]);
    EXPECT_EQ("\t[C]: in function 'error'", lines[2]);
    EXPECT_NE(std::string::npos, lines[3].find(":1: in function 'down'")) << lines[3];
    EXPECT_EQ("\t...", lines[14]);
    EXPECT_NE(std::string::npos, lines.back().find(":1: in function <")) << lines.back();
}

TEST_F(LuaEngineTest, HandlerErrorGoesToTheScriptsTraceback)
{
    // The returned 'handled' must not leak out as the handler's result; the failed call still
    // gives 0.
    run("function __G__TRACKBACK__(message) reported = message return 'handled' end");
    run("function handler(a) error('bad ' .. a, 0) end");
    m_engine->cleanStack();
    m_engine->pushString("value");
    EXPECT_EQ(0, m_engine->executeFunctionByHandler(handlerFor("handler"), 1));
    EXPECT_EQ("bad value", globalString("reported"));
    // Once the scripts have their own error handler, the engine writes nothing to the log.
    EXPECT_TRUE(m_log.lines().empty()) << logText();
    EXPECT_EQ(0, lua_gettop(L));

    // A successful call through the same path leaves the stack clean as well.
    run("function ok() return 4 end");
    EXPECT_EQ(4, m_engine->executeFunctionByHandler(handlerFor("ok"), 0));
    EXPECT_EQ(0, lua_gettop(L));
}

// The scripts may set up their error handler at any time, change it, or take it away again:
// each call goes to the one defined when it starts, through handler calls and script text alike.
TEST_F(LuaEngineTest, TheErrorHandlerDefinedWhenACallStartsReportsItsError)
{
    run("function failing(tag) error('failed ' .. tag, 0) end");
    const int failing = handlerFor("failing");
    struct Step
    {
        const char* definition;
        const char* reported;
    };
    // The steps run in order on one state, each changing the global left by the one before. rawset
    // and plain assignment are both tried, so a lookup that relied on noticing assignments would
    // miss one. A value that isn't a function counts as no handler, and a null expectation means
    // the engine logs the error itself.
    const Step steps[] = {
        {"", nullptr},
        {"function __G__TRACKBACK__(message) reported = 'first: ' .. message end", "first: "},
        {"__G__TRACKBACK__ = function(message) reported = 'second: ' .. message end", "second: "},
        {"rawset(_G, '__G__TRACKBACK__', function(message) reported = 'third: ' .. message end)",
         "third: "},
        {"__G__TRACKBACK__ = 'not a function'", nullptr},
        {"__G__TRACKBACK__ = nil", nullptr},
        {"function __G__TRACKBACK__(message) reported = 'again: ' .. message end", "again: "},
    };
    int tag = 0;
    for (const Step& step : steps)
    {
        run(step.definition);
        // Each definition is tried through a handler call and then through script text.
        for (bool byHandler : {true, false})
        {
            // The tag goes up with every call, so a report left from an earlier one can't pass.
            // The second step, for example, expects "failed 3" and then "failed 4".
            const std::string expected = std::string("failed ") + std::to_string(++tag);
            // Clears the last report, so that a missing one is seen as such.
            run("reported = nil");
            m_log.clear();
            if (byHandler)
            {
                m_engine->pushInt(tag);
                EXPECT_EQ(0, m_engine->executeFunctionByHandler(failing, 1));
            }
            else
            {
                // Script text that fails is reported by a nonzero status, whereas a failing
                // handler call gives 0.
                EXPECT_NE(
                    0, m_engine->executeString(("failing(" + std::to_string(tag) + ")").c_str()));
            }
            if (step.reported)
            {
                EXPECT_EQ(step.reported + expected, globalString("reported")) << step.definition;
                EXPECT_TRUE(m_log.lines().empty()) << step.definition << "\n" << logText();
            }
            else
            {
                EXPECT_EQ("<not a string>", globalString("reported")) << step.definition;
                // The log also holds traceback lines here, so only the error lines are counted.
                ASSERT_EQ(1u, errorLines().size()) << step.definition;
                EXPECT_EQ("[LUA ERROR] " + expected, errorLines()[0]) << step.definition;
            }
            EXPECT_EQ(0, lua_gettop(L)) << step.definition;
        }
    }
}

// The handler chosen when a call starts stays its reporter, even when the failing code replaces
// or removes the global before it fails.
TEST_F(LuaEngineTest, AnErrorHandlerChangedDuringTheCallDoesNotReportIt)
{
    // This first handler is in place when either call starts. The functions then replace or remove
    // the global just before they fail, so a lookup made at the time of the error would find the
    // wrong one or none.
    run("function __G__TRACKBACK__(message) reported = 'first: ' .. message end");
    run("function replacing() __G__TRACKBACK__ = function(message) reported = 'second: ' .. "
        "message end error('replaced', 0) end");
    run("function removing() __G__TRACKBACK__ = nil error('removed', 0) end");
    EXPECT_EQ(0, m_engine->executeFunctionByHandler(handlerFor("replacing"), 0));
    EXPECT_EQ("first: replaced", globalString("reported"));

    // The previous call left its replacement in the global, so the first handler is defined again.
    run("function __G__TRACKBACK__(message) reported = 'first: ' .. message end");
    EXPECT_EQ(0, m_engine->executeFunctionByHandler(handlerFor("removing"), 0));
    EXPECT_EQ("first: removed", globalString("reported"));
    EXPECT_TRUE(m_log.lines().empty()) << logText();
    EXPECT_EQ(0, lua_gettop(L));
}

// The scripts' error handler runs right above the failing code: its traceback starts at the
// function that raised the error, with nothing of the engine's in between.
TEST_F(LuaEngineTest, TheErrorHandlersTracebackStartsWhereTheErrorWasRaised)
{
    // Level 1 would be the error handler itself and level 2 is what called it. The trace begins
    // with error only if no function of the engine's stands between the two.
    run("function __G__TRACKBACK__(message) reported = debug.traceback(message, 2) end");
    run("function failing() error('deep', 0) end");
    EXPECT_EQ(0, m_engine->executeFunctionByHandler(handlerFor("failing"), 0));
    const std::string chunk = "[string \"function failing() error('deep', 0) end\"]:1";
    EXPECT_EQ("deep\nstack traceback:\n\t[C]: in function 'error'\n\t" + chunk + ": in function <" +
                  chunk + ">",
              globalString("reported"));
}

// A binding that lets a script call a handler by id through the installed engine. The id is read
// before the stack is cleared, as clearing removes the argument. It returns one value, the
// handler's integer result.
static int callHandlerThroughTheEngine(lua_State* L)
{
    const int handler = (int)lua_tointeger(L, 1);
    lua_settop(L, 0);
    lua_pushinteger(L, CCLuaEngine::installedEngine()->executeFunctionByHandler(handler, 0));
    return 1;
}

// A handler that reaches the engine again (through a binding) gets the inner call's result or,
// when that fails, its report, and goes on with its own stack as it was.
TEST_F(LuaEngineTest, NestedHandlerCallsReturnToTheHandlerThatMadeThem)
{
    lua_register(L, "callHandler", callHandlerThroughTheEngine);
    run("function inner() return 5 end");
    run("function failing() error('inner failed', 0) end");
    // The ids go to the script as globals, because a Lua function can't find out its own handler
    // id.
    lua_pushinteger(L, handlerFor("inner"));
    lua_setglobal(L, "innerId");
    lua_pushinteger(L, handlerFor("failing"));
    lua_setglobal(L, "failingId");
    // The three parts of the sum land in separate digits: the argument 3 gives 300, the inner
    // result 5 gives 50, and the failed call adds 0. The total of 350 shows that the outer
    // handler's local values survived both inner calls.
    run("function outer(a) local ok = callHandler(innerId) local failed = callHandler(failingId)"
        " return a * 100 + ok * 10 + failed end");
    const int outer = handlerFor("outer");
    // Runs once with the engine logging and once with the script reporting, as both paths leave
    // and re-enter the outer call.
    for (bool scriptReports : {false, true})
    {
        run(scriptReports ? "function __G__TRACKBACK__(message) reported = message end"
                          : "__G__TRACKBACK__ = nil");
        run("reported = nil");
        m_log.clear();
        m_engine->pushInt(3);
        EXPECT_EQ(350, m_engine->executeFunctionByHandler(outer, 1));
        if (scriptReports)
        {
            EXPECT_EQ("inner failed", globalString("reported"));
            EXPECT_TRUE(m_log.lines().empty()) << logText();
        }
        else
        {
            ASSERT_EQ(1u, errorLines().size()) << logText();
            EXPECT_EQ("[LUA ERROR] inner failed", errorLines()[0]);
        }
        EXPECT_EQ(0, lua_gettop(L));
    }
}

// Whatever happens in the call, the handler's arguments go and what lay below them stays.
TEST_F(LuaEngineTest, HandlerCallsTakeTheirArgumentsAndNothingElse)
{
    // Joins its arguments as decimal digits, so 1, 2, 3 give 123. A lost, added or swapped
    // argument changes the number, which a plain sum wouldn't show for a swap.
    run("function sum(...) local total = 0 for i = 1, select('#', ...) do total = total * 10 + "
        "select(i, ...) end"
        " return total end");
    run("function failing() error('stop', 0) end");
    const int sum = handlerFor("sum");
    const int failing = handlerFor("failing");
    const int missing = 987654;
    struct Case
    {
        int handler;
        int expected;
    };
    // -1 marks the case whose result depends on the arguments and is worked out in the loop; the
    // other two give 0 whatever they are passed.
    const Case cases[] = {{sum, -1}, {failing, 0}, {missing, 0}};
    for (bool scriptReports : {false, true})
    {
        run(scriptReports ? "function __G__TRACKBACK__(message) return message end"
                          : "__G__TRACKBACK__ = nil");
        for (const Case& c : cases)
        {
            for (int numArgs = 0; numArgs <= 3; ++numArgs)
            {
                m_engine->cleanStack();
                // Stands for a caller's value under the arguments. It must be the only thing left
                // afterwards, unchanged, for success, failure and an unknown id alike.
                lua_pushliteral(L, "below");
                int expected = 0;
                for (int i = 1; i <= numArgs; ++i)
                {
                    m_engine->pushInt(i);
                    expected = expected * 10 + i;
                }
                EXPECT_EQ(c.expected < 0 ? expected : c.expected,
                          m_engine->executeFunctionByHandler(c.handler, numArgs))
                    << "handler " << c.handler << ", " << numArgs << " arguments";
                // Stops the test at the first unbalanced call, since the counts after it would
                // mean nothing.
                ASSERT_EQ(1, lua_gettop(L))
                    << "handler " << c.handler << ", " << numArgs << " arguments";
                EXPECT_STREQ("below", lua_tostring(L, 1));
            }
        }
    }
}

TEST_F(LuaEngineTest, ExecuteStringReportsLoadAndRunErrors)
{
    EXPECT_NE(0, m_engine->executeString("this is not lua"));
    EXPECT_NE(0, m_engine->executeString("error('stop', 0)"));
    ASSERT_EQ(2u, errorLines().size());
    // Only the prefix is checked: the rest of a syntax error is worded by the Lua parser.
    EXPECT_EQ(0u, errorLines()[0].find("[LUA ERROR] "));
    EXPECT_EQ("[LUA ERROR] stop", errorLines()[1]);
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(LuaEngineTest, ExecuteGlobalFunction)
{
    run("function answer() return 42 end");
    EXPECT_EQ(42, m_engine->executeGlobalFunction("answer"));
    // A missing global function is no crash and no Lua error: the call gives 0 and logs one line
    // with the name.
    EXPECT_EQ(0, m_engine->executeGlobalFunction("missing"));
    ASSERT_EQ(1u, m_log.lines().size());
    EXPECT_EQ("[LUA ERROR] name 'missing' does not represent a Lua function", m_log.lines()[0]);
}

TEST_F(LuaEngineTest, SearchPathIsAppendedToPackagePath)
{
    // Replaces the default path so that the expected text doesn't depend on how Lua was built.
    run("package.path = 'base/?.lua'");
    m_engine->addSearchPath("/docs/assets");
    m_engine->addSearchPath("/app/res");
    run("path = package.path");
    // Each folder is added at the end with "/?.lua", so folders are searched in the order in which
    // they were added, after what was there before.
    EXPECT_EQ("base/?.lua;/docs/assets/?.lua;/app/res/?.lua", globalString("path"));
}

// A loader that finds nothing returns a string, which require adds to its error message. Here the
// function only has to be recognised by its address.
static int testLoader(lua_State* L)
{
    lua_pushstring(L, "\n\tno test module");
    return 1;
}

TEST_F(LuaEngineTest, LoaderGoesRightAfterThePreloadLoader)
{
    run("before = #package.loaders; fileLoader = package.loaders[2]");
    m_engine->addLuaLoader(testLoader);
    // Slot 1 holds Lua's preload loader. The new loader goes into slot 2, so the one that was
    // there must now be in slot 3, moved and not overwritten.
    run("after = #package.loaders; moved = (package.loaders[3] == fileLoader) and 'yes' or 'no'");
    lua_getglobal(L, "before");
    lua_getglobal(L, "after");
    EXPECT_EQ(lua_tointeger(L, -2) + 1, lua_tointeger(L, -1));
    lua_pop(L, 2);
    EXPECT_EQ("yes", globalString("moved"));
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    lua_rawgeti(L, -1, 2);
    EXPECT_EQ(testLoader, lua_tocfunction(L, -1));
    // Drops the package table, the loaders table and the loader in one go.
    lua_settop(L, 0);
}

TEST_F(LuaEngineTest, HandlerIdsAreDistinctAndReleasable)
{
    run("function f() return 1 end");
    int first = handlerFor("f");
    int second = handlerFor("f");
    EXPECT_NE(0, first);
    // The same function gets a new id each time it is registered, so that one owner can release
    // its id without ending another's.
    EXPECT_NE(first, second);

    m_engine->removeScriptHandler(first);
    EXPECT_EQ(0, m_engine->executeFunctionByHandler(first, 0));
    // Releasing the first id leaves the second working.
    EXPECT_EQ(1, m_engine->executeFunctionByHandler(second, 0));

    lua_pushnumber(L, 3);
    EXPECT_EQ(0, toluafix_ref_function(L, -1, 0)) << "only functions get ids";
    lua_pop(L, 1);
}

// Handler ids are positive; any other number names no function, not even what the registry
// keeps for others (its own references are small positive numbers).
TEST_F(LuaEngineTest, IdsThatNoHandlerHasReachNothing)
{
    run("function other() called = true return 1 end");
    lua_getglobal(L, "other");
    // Pops the function and keeps it in the registry under a small positive number, which isn't a
    // handler id.
    const int registryRef = luaL_ref(L, LUA_REGISTRYINDEX);
    // The negated reference is among the ids because an implementation that flips the sign to
    // build its registry key would reach the function stored above.
    for (int id : {0, -registryRef, -1})
    {
        m_log.clear();
        EXPECT_EQ(0, m_engine->executeFunctionByHandler(id, 0)) << id;
        ASSERT_EQ(1u, m_log.lines().size()) << id;
        EXPECT_TRUE(m_log.contains("does not reference a Lua function")) << m_log.text();
        // Both ways of removing a handler are tried with the foreign id, and neither may touch the
        // registry's own entry.
        m_engine->removeScriptHandler(id);
        toluafix_remove_function_by_refid(L, id);
    }
    // The function would have set this global, so it proves that none of the calls got through.
    EXPECT_EQ("<not a string>", globalString("called"));
    lua_rawgeti(L, LUA_REGISTRYINDEX, registryRef);
    EXPECT_TRUE(lua_isfunction(L, -1)) << "the registry's own reference is untouched";
    lua_pop(L, 1);
    // and its free list too: a reference let go is handed out again
    luaL_unref(L, LUA_REGISTRYINDEX, registryRef);
    lua_pushboolean(L, 1);
    // luaL_ref reuses the number freed last. Getting the same one back shows that the removals
    // above didn't disturb the list of free references.
    EXPECT_EQ(registryRef, luaL_ref(L, LUA_REGISTRYINDEX));
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(LuaEngineTest, NodeEventsReachTheNodeHandler)
{
    CCNode* node = CCNode::create();
    // create() returns an autoreleased object; the extra reference holds it for the whole test and
    // is given back at the end.
    node->retain();
    m_engine->pushCCObject(node, "CCNode");
    lua_setglobal(L, "node");
    run("events = {} node:registerScriptHandler(function(event) events[#events + 1] = event end)");
    m_engine->executeNodeEvent(node, kCCNodeOnEnter);
    m_engine->executeNodeEvent(node, kCCNodeOnExit);
    m_engine->executeNodeEvent(node, kCCNodeOnCleanup);
    run("seen = table.concat(events, ',')");
    // The engine turns each event constant into the name the script's handler receives, and calls
    // arrive in the order they were made.
    EXPECT_EQ("enter,exit,cleanup", globalString("seen"));
    node->release();
}

TEST_F(LuaEngineTest, SameObjectKeepsOneBox)
{
    // The child and the parent come back from C++ through the getters, and must compare equal to
    // the values the script already holds.
    run("parent = CCNode:create() child = CCNode:create() child:setTag(9) parent:addChild(child)"
        " same = (parent:getChildByTag(9) == child) and 'yes' or 'no'"
        " back = (child:getParent() == parent) and 'yes' or 'no'");
    EXPECT_EQ("yes", globalString("same"));
    EXPECT_EQ("yes", globalString("back"));
}

TEST_F(LuaEngineTest, DestroyedObjectFailsTheSelfCheck)
{
    // Made with new so that the test holds the only reference, and the release below destroys the
    // node at once instead of when a pool is emptied.
    CCNode* node = new CCNode();
    node->init();
    m_engine->pushCCObject(node, "CCNode");
    lua_setglobal(L, "node");
    // Being pushed gives the object a nonzero id, which marks it as known to Lua.
    EXPECT_NE(0, node->m_nLuaID);
    run("node:setTag(3)");
    EXPECT_EQ(3, node->getTag());

    node->release(); // the object reports its end to the current engine

    // The script still holds its box after the object is gone. Using it must raise a Lua error
    // that pcall can catch, and not reach the freed memory.
    run("ok, message = pcall(function() return node:getTag() end) status = tostring(ok)");
    EXPECT_EQ("false", globalString("status"));
    EXPECT_NE(std::string::npos,
              globalString("message").find("invalid 'self' in function 'getTag'"))
        << globalString("message");

    // A new object at a reused address gets a box of its own.
    run("fresh = CCNode:create() fresh:setTag(5) tag = tostring(fresh:getTag())");
    EXPECT_EQ("5", globalString("tag"));
}

TEST_F(LuaEngineTest, ArgumentErrorsNameTheFunction)
{
    struct Case
    {
        const char* call;
        const char* expected;
    };
    // Covers a wrong type, one argument too many, nil for a required value, a number in place of a
    // function, and an instance where the class table is expected.
    const Case cases[] = {
        {"node:setTag('x')", "function 'setTag'"},
        {"node:setTag(1, 2)", "function 'setTag'"},
        {"node:setPosition(nil)", "function 'setPosition'"},
        {"node:registerScriptHandler(5)", "function 'registerScriptHandler'"},
        {"CCNode.create(node)", "function 'create'"},
    };
    run("node = CCNode:create()");
    for (const Case& c : cases)
    {
        run(std::string("ok, message = pcall(function() ") + c.call +
            " end) status = tostring(ok)");
        // pcall returns false when the binding raises an error, and the message then has to name
        // the function called.
        EXPECT_EQ("false", globalString("status")) << c.call;
        EXPECT_NE(std::string::npos, globalString("message").find(c.expected))
            << c.call << ": " << globalString("message");
    }
}

TEST_F(LuaEngineTest, ValueTypesAreCopiedBothWays)
{
    // Changing p after setPosition, or the q that getPosition returned, must not move the node, so
    // its position still reads 3,4. The size of 2 by 5 gives the area of 10.
    run("node = CCNode:create() p = ccp(3, 4) node:setPosition(p) p.x = 100"
        " q = node:getPosition() q.y = 50"
        " result = string.format('%g,%g', node:getPosition().x, node:getPosition().y)"
        " size = CCSizeMake(2, 5) node:setContentSize(size)"
        " area = tostring(node:getContentSize().width * node:getContentSize().height)");
    EXPECT_EQ("3,4", globalString("result"));
    EXPECT_EQ("10", globalString("area"));
}

// Scripts key tables by ids: every point, size and rectangle a script makes or is given reads
// an id of its own, and the same one each time.
TEST_F(LuaEngineTest, EveryValueAScriptReadsHasAnIdOfItsOwn)
{
    // The twelve values are made in different ways: by helper, by constructor, as a sum or
    // difference, as part of a rectangle, from a getter, and one node. The table keeps them all
    // alive, so no id can come free and be used again during the count. Equal points, like the
    // first two, must still differ in id.
    run("values = {ccp(1, 2), ccp(1, 2), CCPoint(), CCSizeMake(3, 4), CCSize(3, 4),"
        " CCRectMake(1, 2, 3, 4), CCRect(), ccpAdd(ccp(1, 1), ccp(2, 2)), ccpSub(ccp(1, 1), ccp(0, "
        "1)),"
        " CCRectMake(5, 6, 7, 8).origin, CCNode:create():getPosition(), CCNode:create()}"
        " byId, distinct, zeros, steady = {}, 0, 0, 0"
        " for _, value in ipairs(values) do"
        "   local id = value.m_uID"
        "   if id == 0 then zeros = zeros + 1 end"
        "   if value.m_uID == id then steady = steady + 1 end"
        "   if not byId[id] then distinct = distinct + 1 end"
        "   byId[id] = value"
        " end"
        " result = string.format('%d of %d distinct, %d zero, %d steady', distinct, #values,"
        "                        zeros, steady)");
    EXPECT_EQ("12 of 12 distinct, 0 zero, 12 steady", globalString("result"));
}

TEST_F(LuaEngineTest, ClassesCarryTheirLuaBases)
{
    // A tolua++ class table's metatable is its base class's table.
    struct Case
    {
        const char* cls;
        const char* base;
    };
    const Case cases[] = {
        {"CCNode", "CCObject"},     {"CCLayer", "CCNode"},
        {"CCScene", "CCNode"},      {"CCSprite", "CCNode"},
        {"CCLabelTTF", "CCSprite"}, {"CCLayerColor", "CCLayer"},
        {"CCMoveBy", "CCMoveTo"},   {"CCSequence", "CCActionInterval"},
        {"CCPoint", "CCObject"},    {"CCDirector", "CCObject"},
    };
    for (const Case& c : cases)
    {
        // Comparing the tables themselves, not their names, shows that a method missing in one
        // class is looked up in that very base.
        run(std::string("ok = (getmetatable(") + c.cls + ") == " + c.base + ") and 'yes' or 'no'");
        EXPECT_EQ("yes", globalString("ok")) << c.cls;
    }
    // The touch handler method must exist on layers without appearing on plain nodes, so it isn't
    // registered too far up the chain.
    run("own = (CCLayer.registerScriptTouchHandler ~= nil and CCNode.registerScriptTouchHandler == "
        "nil) and 'yes' or 'no'"
        " c = ccc3(1, 2, 3) rgb = string.format('%d,%d,%d', c.r, c.g, c.b)");
    EXPECT_EQ("yes", globalString("own"));
    EXPECT_EQ("1,2,3", globalString("rgb"));
}

TEST_F(LuaEngineTest, LayerTouchEventsReachTheTouchHandler)
{
    ASSERT_NE(nullptr, enginetest::headlessView());
    // A touch converts its location through the director, which takes the screen size from this
    // view, so it has to be set before getLocation.
    CCDirector::sharedDirector()->setOpenGLView(enginetest::headlessView());

    CCLayer* layer = CCLayer::create();
    layer->retain();
    m_engine->pushCCObject(layer, "CCLayer");
    lua_setglobal(L, "layer");
    // A single touch arrives as event, x and y. Several touches arrive as one table with x, y and
    // id in turn for each, so one touch gives a length of 3 with its id in third place. Only
    // 'began' returns true.
    run("calls = {}"
        " layer:registerScriptTouchHandler(function(event, x, y)"
        "   if type(x) == 'table' then calls[#calls + 1] = event .. ':' .. #x .. ':' .. x[3]"
        "   else calls[#calls + 1] = string.format('%s:%g:%g', event, x, y) end"
        "   return event == 'began' end)");

    CCTouch* touch = new CCTouch();
    // The id 7 comes back in the table form; the point is given in screen coordinates, not in
    // those the script sees.
    touch->setTouchInfo(7, 10, 20);
    CCPoint location = touch->getLocation();
    // The script's true comes back as 1, and false for the other events as 0.
    EXPECT_EQ(1, m_engine->executeLayerTouchEvent(layer, CCTOUCHBEGAN, touch));
    EXPECT_EQ(0, m_engine->executeLayerTouchEvent(layer, CCTOUCHENDED, touch));

    CCSet* touches = CCSet::create();
    touches->addObject(touch);
    EXPECT_EQ(0, m_engine->executeLayerTouchesEvent(layer, CCTOUCHMOVED, touches));

    char expected[128];
    // The expected numbers are built from the converted location in the same %g format the script
    // uses, so the test doesn't depend on the view's size.
    snprintf(expected, sizeof(expected), "began:%g:%g,ended:%g:%g,moved:3:7", location.x,
             location.y, location.x, location.y);
    run("seen = table.concat(calls, ',')");
    EXPECT_EQ(expected, globalString("seen"));

    touch->release();
    layer->release();
}

TEST_F(LuaEngineTest, MoreSpecificPushMovesTheBoxToThatClass)
{
    ASSERT_NE(nullptr, enginetest::headlessView());
    CCDirector::sharedDirector()->setOpenGLView(enginetest::headlessView());

    CCNode* parent = CCNode::create();
    CCSprite* sprite = CCSprite::create();
    sprite->setTag(11);
    parent->addChild(sprite);
    m_engine->pushCCObject(parent, "CCNode");
    lua_setglobal(L, "parent");
    // getChildByTag is declared to return a node, so Lua first sees the sprite as a CCNode.
    run("asNode = parent:getChildByTag(11) before = tolua.type(asNode)");
    m_engine->pushCCObject(sprite, "CCSprite");
    lua_setglobal(L, "asSprite");
    // The second push reuses the box under the more specific class. The older variable refers to
    // that same box, and so gains the sprite's methods as well.
    run("same = rawequal(asNode, asSprite) and 'yes' or 'no' after = tolua.type(asNode)"
        " asNode:setFlipX(true)");
    EXPECT_EQ("CCNode", globalString("before"));
    EXPECT_EQ("yes", globalString("same"));
    EXPECT_EQ("CCSprite", globalString("after"));
    EXPECT_TRUE(sprite->isFlipX());
}

TEST_F(LuaEngineTest, ScriptFilesRunThroughTheFileUtilities)
{
    gctest::ScratchFolder folder("lua-engine");
    const std::string path = folder.file("lua_engine_test_script.lua");
    ASSERT_TRUE(gctest::writeFile(path, "fromFile = 'ran'\n"));

    EXPECT_EQ(0, m_engine->executeScriptFile(path.c_str()));
    EXPECT_EQ("ran", globalString("fromFile"));

    EXPECT_NE(0, m_engine->executeScriptFile((path + ".missing").c_str()));
    ASSERT_FALSE(m_log.lines().empty());
    // The message for a file that can't be opened is the last line logged, so the earlier lines
    // are left open.
    EXPECT_EQ(0u, m_log.lines().back().find("[LUA ERROR] cannot open ")) << logText();
}

// Uses no fixture, because the fixture would install an engine of its own beside the default one.
TEST(LuaDefaultEngine, IsCreatedOnceAndAgainAfterItWasReleased)
{
    CCLuaEngine* first = CCLuaEngine::defaultEngine();
    EXPECT_EQ(first, CCLuaEngine::defaultEngine());
    EXPECT_EQ(first, CCLuaEngine::engine());
    EXPECT_EQ(kScriptTypeLua, first->getScriptType());

    // Installing the engine and removing it again ends it. defaultEngine must then build a new one
    // and not return the old pointer.
    CCScriptEngineManager::sharedManager()->setScriptEngine(first);
    CCScriptEngineManager::sharedManager()->removeScriptEngine();

    CCLuaEngine* second = CCLuaEngine::defaultEngine();
    ASSERT_NE(nullptr, second->getLuaState());
    EXPECT_EQ(0, second->executeString("x = 1"));
    // This engine was never given to the manager, so the test has to release it.
    second->release();
}

TEST_F(LuaEngineTest, ScheduledScriptFunctionsGetTheDeltaTime)
{
    CCScheduler* scheduler = new CCScheduler();
    m_engine->pushCCObject(scheduler, "CCScheduler");
    lua_setglobal(L, "scheduler");
    // An interval of 0 means a call on every update, and false means the entry isn't paused. The
    // returned entry is what unscheduling needs later.
    run("ticks = {} entry = scheduler:scheduleScriptFunc(function(dt) ticks[#ticks + 1] = dt end, "
        "0, false)");
    scheduler->update(0.25f); // a new timer starts counting on its first update
    scheduler->update(0.5f);
    scheduler->update(0.75f);
    run("scheduler:unscheduleScriptEntry(entry)");
    scheduler->update(1.0f);
    run("seen = table.concat(ticks, ',')");
    // The first update of 0.25 only starts the timer, and 1.0 comes after unscheduling, so neither
    // appears. The steps are exact binary fractions and print without rounding.
    EXPECT_EQ("0.5,0.75", globalString("seen"));
    scheduler->release();
}

TEST_F(LuaEngineTest, CallFuncActionCallsTheScriptWithItsTarget)
{
    CCNode* node = CCNode::create();
    node->setTag(21);
    m_engine->pushCCObject(node, "CCNode");
    lua_setglobal(L, "node");
    run("action = CCCallFuncN:create(function(target) calledWith = target:getTag() end)");
    CCAction* action = nullptr;
    lua_getglobal(L, "action");
    // Takes the C++ pointer out of the script's box; the last argument is what comes back when the
    // value is nil or absent.
    action = (CCAction*)tolua_tousertype(L, -1, 0);
    lua_pop(L, 1);
    ASSERT_NE(nullptr, action);
    // Instant actions do their work in update, so the action is driven by hand here, without a
    // scheduler or action manager.
    action->startWithTarget(node);
    action->update(1.0f);
    lua_getglobal(L, "calledWith");
    EXPECT_EQ(21, lua_tointeger(L, -1));
    lua_pop(L, 1);
}

TEST_F(LuaEngineTest, ObjectSeenByAnEarlierStateIsTrackedInTheNextOne)
{
    CCNode* node = new CCNode();
    node->init();
    {
        // Never installed in the manager, so m_engine stays the current engine throughout.
        TestLuaEngine* earlier = new TestLuaEngine();
        earlier->pushCCObject(node, "CCNode");
        earlier->release();
    }
    // The node still carries the id from the earlier state. The push has to record it in this
    // state too, or its destruction below would go unnoticed and the script would keep a box for a
    // dead object.
    m_engine->pushCCObject(node, "CCNode");
    lua_setglobal(L, "node");
    node->release();
    run("ok = pcall(function() return node:getTag() end) status = tostring(ok)");
    EXPECT_EQ("false", globalString("status"));
}

} // namespace

// A script caught in a loop is stopped and reported; the game goes on.
TEST_F(LuaEngineTest, AScriptThatLoopsIsStoppedAndReported)
{
    // The limit belongs to the class and not to one engine, so it is saved here and put back at
    // the end for the tests that follow.
    const unsigned long previous = CCLuaEngine::getScriptStepLimit();
    CCLuaEngine::setScriptStepLimit(2000000);

    // Comes back only because the engine interrupts the loop; the text fails like any other script
    // error.
    EXPECT_NE(0, m_engine->executeString("while true do end"));
    ASSERT_EQ(1u, errorLines().size());
    EXPECT_EQ(0u, errorLines()[0].find("[LUA ERROR] ")) << logText();
    EXPECT_NE(std::string::npos,
              errorLines()[0].find("script stopped: it ran longer than 2000000 steps"))
        << logText();
    EXPECT_EQ(0, lua_gettop(L));

    // Through the scripts' error handler, which sees the stop with the stack it came from.
    run("function __G__TRACKBACK__(message) reported = debug.traceback(message) end");
    run("function spin() local n = 0 while true do n = n + 1 end end");
    m_log.clear();
    EXPECT_EQ(0, m_engine->executeFunctionByHandler(handlerFor("spin"), 0));
    EXPECT_NE(std::string::npos, globalString("reported").find("script stopped"))
        << globalString("reported");
    // The traceback names the function, which shows that the error handler ran while the looping
    // code was still on the stack.
    EXPECT_NE(std::string::npos, globalString("reported").find("spin")) << globalString("reported");
    EXPECT_TRUE(m_log.lines().empty()) << logText();

    // Each call from the engine has its own budget: work that fits runs to its end.
    run("function count() local n = 0 for i = 1, 100000 do n = n + i end return 7 end");
    for (int i = 0; i < 30; ++i)
    {
        // Each call goes round its loop 100000 times, so thirty calls pass the limit of 2000000
        // together while each stays below it. A budget that wasn't renewed for each call would
        // stop one of them.
        EXPECT_EQ(7, m_engine->executeFunctionByHandler(handlerFor("count"), 0));
    }
    CCLuaEngine::setScriptStepLimit(previous);
}
