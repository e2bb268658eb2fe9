// The scripts' global functions: colours and bit operations from numbers, the game clock on the
// driven clock, module loading (a hostile module name stays a name), and the argument errors
// with each function's own text.
#include <gtest/gtest.h>

#include <string>

#include "base/Clock.h"
#include "bindings/support/LuaBindingTest.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/ScratchFolder.h"

// Runs short Lua scripts against the global functions and compares the answers as text: valueOf
// gives the text of an expression, errorOf the text of the error a chunk raised, empty when there
// was none. Most tests walk a table of calls and expected texts, and the second fixture adds a
// folder of small modules to the engine's search path. Two kinds of refusal are kept apart: a
// wrong argument raises a Lua error, while a refused file name or a broken module is logged and
// the script goes on. A LogCapture therefore has to stand before the calls it is meant to hear.
USING_NS_CC;

namespace {

using bindingstest::LuaBindingTest;

class GlobalFunctionsTest : public LuaBindingTest
{};

TEST_F(GlobalFunctionsTest, TransformToCCC3TakesTheThreeLowBytes)
{
    // Out of range numbers are held at the ends instead of wrapping: -5 becomes 0, and 1e12 gives
    // three full bytes where keeping its low 32 bits would give 165,16,0. Within the range the
    // highest byte is dropped, so 0x7F123456 and 0x123456 are the same colour, and a fraction is
    // cut off, not rounded.
    struct Case
    {
        const char* argument;
        const char* rgb;
    } cases[] = {
        {"16711680", "255,0,0"},  {"65280", "0,255,0"},       {"255", "0,0,255"},
        {"0x123456", "18,52,86"}, {"0x7F123456", "18,52,86"}, {"-5", "0,0,0"},
        {"1e12", "255,255,255"},  {"200.9", "0,0,200"},
    };
    for (const Case& c : cases)
    {
        const std::string colour = std::string("transformToCCC3(") + c.argument + ")";
        EXPECT_EQ(valueOf(colour + ".r .. ',' .. " + colour + ".g .. ',' .. " + colour + ".b"),
                  c.rgb)
            << c.argument;
    }
    EXPECT_EQ(valueOf("tolua.type(transformToCCC3(1))"), "ccColor3B");
}

TEST_F(GlobalFunctionsTest, MathBitOprLooksAtTheOperatorsFirstCharacter)
{
    // '^' is not an operator here and gives 0, where an exclusive or of 12 and 10 would give 6.
    // Unlike in transformToCCC3, -1 keeps its bits, so masking with 255 leaves 255. 5e9 is even,
    // so a result of 1 shows that it was held at an odd upper limit before the bits were combined.
    struct Case
    {
        const char* call;
        const char* result;
    } cases[] = {
        {"MathBitOpr(12, 10, '&')", "8"},    {"MathBitOpr(12, 10, '|')", "14"},
        {"MathBitOpr(12, 10, '^')", "0"},    {"MathBitOpr(12.9, 10, '&')", "8"},
        {"MathBitOpr(12, 10, '&&')", "8"},   {"MathBitOpr(12, 10, '|x')", "14"},
        {"MathBitOpr(12, 10, '')", "0"},     {"MathBitOpr(12, 10, nil)", "0"},
        {"MathBitOpr(-1, 255, '&')", "255"}, {"MathBitOpr(12, 10, '&', 'ignored')", "8"},
        {"MathBitOpr(5e9, 1, '&')", "1"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(valueOf(c.call), c.result) << c.call;
    }
}

TEST_F(GlobalFunctionsTest, PointLimitByCircleGivesACopyOfWhereTheLineLeavesTheCircle)
{
    // The arguments are centre, radius, start and the point aimed at. (3, 4) lies 5 from the
    // centre, so reaching radius 10 doubles it to (6, 8). In the missing case below, the line y =
    // x + 15 passes about 10.6 from the centre, just outside radius 10.
    EXPECT_EQ(valueOf("(function(p) return p.x .. ',' .. p.y end)(pointLimitByCircle(ccp(0, 0), "
                      "10, ccp(0, 0), ccp(3, 4)))"),
              "6,8");
    EXPECT_EQ(valueOf("(function(p) return p.x .. ',' .. p.y end)(pointLimitByCircle(ccp(100, 50), "
                      "5, ccp(100, 50), ccp(200, 50)))"),
              "105,50");
    // a line that misses keeps the point asked about
    EXPECT_EQ(valueOf("(function(p) return p.x .. ',' .. p.y end)(pointLimitByCircle(ccp(0, 0), "
                      "10, ccp(20, 35), ccp(30, 45)))"),
              "30,45");
    EXPECT_EQ(
        errorOf(
            "toward = ccp(5, 0) limited = pointLimitByCircle(ccp(0, 0), 10, ccp(0, 0), toward)"),
        "");
    // If the function wrote into its argument, toward.x would read 10 here as well.
    EXPECT_EQ(valueOf("toward.x .. ',' .. limited.x"), "5,10");
    EXPECT_EQ(valueOf("tolua.type(limited)"), "CCPoint");
}

TEST_F(GlobalFunctionsTest, BadArgumentsRaiseTheErrorThatNamesTheFunction)
{
    // The table mixes missing, surplus and wrongly typed arguments. MathBitOpr refuses a table as
    // operator although it takes nil, and captureScreen draws the same line between a table and
    // nil.
    struct Case
    {
        const char* code;
        const char* text;
    } cases[] = {
        {"mcMoveWin(1)", "error in function 'mcMoveWin'."},
        {"pointLimitByCircle(nil, 10, ccp(0, 0), ccp(1, 0))",
         "error in function 'pointLimitByCircle'."},
        {"pointLimitByCircle(ccp(0, 0), 'r', ccp(0, 0), ccp(1, 0))",
         "error in function 'pointLimitByCircle'."},
        {"pointLimitByCircle(ccp(0, 0), 10, ccp(0, 0))", "error in function 'pointLimitByCircle'."},
        {"pointLimitByCircle(ccp(0, 0), 10, ccp(0, 0), ccp(1, 0), 1)",
         "error in function 'pointLimitByCircle'."},
        {"mcMoveWin('x', 2)", "error in function 'mcMoveWin'."},
        {"startGameClock(1)", "error in function 'startGameClock'."},
        {"gameClock(0)", "error in function 'gameClock'."},
        {"transformToCCC3()", "error in function 'transformToCCC3'."},
        {"transformToCCC3({})", "error in function 'transformToCCC3'."},
        {"transformToCCC3(1, 2)", "error in function 'transformToCCC3'."},
        {"captureScreen({})", "error in function 'captureScreen'."},
        {"captureScreen('a.png', 1)", "error in function 'captureScreen'."},
        {"loadLuaFile(nil)", "error in function 'loadLuaFile'."},
        {"loadLuaFile()", "error in function 'loadLuaFile'."},
        {"MathBitOpr(1)", "error in function 'MathBitOpr'."},
        {"MathBitOpr(1, 2, {})", "error in function 'MathBitOpr'."},
    };
    for (const Case& c : cases)
    {
        expectError(c.code, c.text);
    }
    // these read what they need and ignore the rest
    EXPECT_EQ(errorOf("mcMoveWin(1, 2, 3)"), "");
    // Counting with select tells a function that returns nothing from one that returns nil, which
    // would count as 1.
    EXPECT_EQ(valueOf("select('#', mcMoveWin(1, 2))"), "0");
}

TEST_F(GlobalFunctionsTest, CaptureScreenRefusesNamesOutsideTheDocumentsFolder)
{
    gctest::LogCapture log;
    // "shots/../../up.png" goes down one folder and up two, so a check of the first characters
    // alone would let it through.
    for (const char* name : {"../up.png", "/tmp/absolute.png", "shots/../../up.png", "..", ""})
    {
        EXPECT_EQ(valueOf(std::string("captureScreen('") + name + "')"), "false") << name;
    }
    EXPECT_TRUE(log.contains("captureScreen: refused the file name \"../up.png\"")) << log.text();
    EXPECT_EQ(valueOf("captureScreen(nil)"), "false");
    // a fine name with nothing on screen: no picture, no crash
    EXPECT_EQ(valueOf("captureScreen('shot.png')"), "false");
    EXPECT_TRUE(log.contains("captureScreen: nothing on screen yet")) << log.text();
}

TEST_F(GlobalFunctionsTest, TheGameClockCountsMillisecondsInSixtyFourBitsFromItsStart)
{
    // A quarter of a second is exact in binary, so the expected 250 milliseconds carry no
    // rounding. The clock is driven before the first reading, which holds only while the game
    // clock has not been started.
    base::Clock::drive(1700000000.25);
    gctest::LogCapture log;
    // before the start: the wall clock in milliseconds, whole
    EXPECT_EQ(valueOf("string.format('%.0f', gameClock())"), "1700000000250");
    EXPECT_EQ(errorOf("startGameClock()"), "");
    EXPECT_TRUE(log.hasLine("start GameClock initTS(1700000000250)")) << log.text();
    EXPECT_EQ(valueOf("gameClock()"), "0");
    base::Clock::advance(1.5);
    EXPECT_EQ(valueOf("gameClock()"), "1500");

    // a second start neither resets the count nor logs
    log.clear();
    EXPECT_EQ(errorOf("startGameClock()"), "");
    EXPECT_EQ(valueOf("gameClock()"), "1500");
    EXPECT_FALSE(log.contains("start GameClock")) << log.text();

    // past 2^31 ms (24.8 days) the count goes on instead of wrapping negative
    base::Clock::advance(3000000);
    EXPECT_EQ(valueOf("string.format('%.0f', gameClock())"), "3000001500");
    // The clock is shared by the whole program, so later tests would stay on the driven time
    // without this. The checks above are EXPECTs, which let the test run on to here after a
    // failure.
    base::Clock::useRealTime();
}

class LoadLuaFileTest : public LuaBindingTest
{
protected:
    // The modules are written anew for each test. A failed ASSERT here keeps the test body from
    // running, so a module that could not be written is not mistaken for a loading error.
    void SetUp() override
    {
        LuaBindingTest::SetUp();
        CCLuaEngine::defaultEngine()->addSearchPath(m_modules.path().c_str());
        ASSERT_TRUE(gctest::writeFile(m_modules.file("fx_counted.lua"),
                                      "countedLoads = (countedLoads or 0) + 1\n"));
        ASSERT_TRUE(gctest::writeFile(m_modules.file("fx_failing.lua"),
                                      "error('fx_failing breaks on purpose')\n"));
        ASSERT_TRUE(gctest::writeFile(m_modules.file("fx/nested.lua"), "nestedLoaded = true\n"));
    }

    gctest::ScratchFolder m_modules{"lua-modules"};
};

TEST_F(LoadLuaFileTest, RequiresTheModuleOnce)
{
    EXPECT_EQ(errorOf("loadLuaFile('fx_counted')"), "");
    EXPECT_EQ(errorOf("loadLuaFile('fx_counted', 'ignored')"), "");
    // The module adds one each time it runs, so 1 after two calls shows that the second was
    // answered from the modules already loaded.
    EXPECT_EQ(valueOf("countedLoads"), "1");
    EXPECT_EQ(valueOf("select('#', loadLuaFile('fx/nested'))"), "0");
    EXPECT_EQ(valueOf("nestedLoaded"), "true");
}

TEST_F(LoadLuaFileTest, AModuleThatFailsOrIsMissingIsReportedNotRaised)
{
    gctest::LogCapture log;
    EXPECT_EQ(errorOf("loadLuaFile('fx_failing')"), "");
    EXPECT_TRUE(log.contains("fx_failing breaks on purpose")) << log.text();
    EXPECT_EQ(errorOf("loadLuaFile('fx_not_there')"), "");
    EXPECT_TRUE(log.contains("module 'fx_not_there' not found")) << log.text();
}

TEST_F(LoadLuaFileTest, AHostileNameIsOnlyAName)
{
    gctest::LogCapture log;
    // pasted into "require '...'" each of these would load fx_counted and then set hacked
    const char* names[] = {
        "fx_counted' hacked = true --",
        "fx_counted'; hacked = true; --",
        "fx_counted'\nhacked = true\n--",
    };
    for (const char* name : names)
    {
        // The name is handed over as a Lua value, so the quotes and line breaks in it need no
        // escaping in the test's own script.
        lua_pushstring(L, name);
        lua_setglobal(L, "hostileName");
        EXPECT_EQ(errorOf("loadLuaFile(hostileName)"), "") << name;
        EXPECT_EQ(valueOf("hacked"), "nil") << name;
    }
    // The message carries the name past its quote, which shows that the whole text was looked up
    // as one module name.
    EXPECT_TRUE(log.contains("module 'fx_counted' hacked = true --' not found")) << log.text();
}

} // namespace
