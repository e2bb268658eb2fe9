// What the Lua host adds to a script handler call: executeFunctionByHandler beside a direct
// lua_rawgeti + lua_pcall of the same function in the same state (the game's bindings
// opened, as in the client), without and with a "__G__TRACKBACK__" defined. With one, the
// host's job includes finding it and handing it to lua_pcall, so the direct call is also timed
// doing the same in the textbook way (a raw read of the global, also when there is none to
// find); the bare call stays beside it. Prints one line per case; takes a few seconds.

#include "CCLuaEngine.h"
#include "bindings/LuaBindings.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>

USING_NS_CC;

namespace {

const int kRounds = 60;
const int kBatchesPerRound = 20;
const int kCallsPerBatch = 1000;

// The machine may be shared: time is the thread's own processor time, and each figure the
// least disturbed of many short rounds, the two ways taking turns.
double threadSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

double nanosecondsPerCall(const std::function<void()>& batch)
{
    double start = threadSeconds();
    for (int i = 0; i < kBatchesPerRound; ++i)
    {
        batch();
    }
    return (threadSeconds() - start) * 1e9 / (kBatchesPerRound * kCallsPerBatch);
}

void compare(const char* name, const char* directName, const std::function<void()>& byHandler,
             const std::function<void()>& direct)
{
    byHandler(); // warm up
    direct();
    double bestByHandler = 1e30;
    double bestDirect = 1e30;
    for (int round = 0; round < kRounds; ++round)
    {
        bestByHandler = std::min(bestByHandler, nanosecondsPerCall(byHandler));
        bestDirect = std::min(bestDirect, nanosecondsPerCall(direct));
    }
    std::printf("%-28s executeFunctionByHandler %6.1f ns   %s %6.1f ns   ratio %.2f\n", name,
                bestByHandler, directName, bestDirect, bestByHandler / bestDirect);
}

} // namespace

int main()
{
    CCLuaEngine::setBindingsOpener(openLuaBindings);
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    lua_State* L = engine->getLuaState();

    luaL_dostring(L, "return function(n) return n end");
    const int handler = toluafix_ref_function(L, -1, 0);
    const int directRef = luaL_ref(L, LUA_REGISTRYINDEX);
    if (!handler)
    {
        std::fprintf(stderr, "handler_call_bench: the handler could not be kept\n");
        return 1;
    }

    volatile int sink = 0;
    auto byHandler = [&]() {
        for (int i = 0; i < kCallsPerBatch; ++i)
        {
            engine->pushInt(i);
            sink = engine->executeFunctionByHandler(handler, 1);
        }
    };
    auto direct = [&]() {
        for (int i = 0; i < kCallsPerBatch; ++i)
        {
            lua_rawgeti(L, LUA_REGISTRYINDEX, directRef);
            lua_pushinteger(L, i);
            lua_pcall(L, 1, 1, 0);
            sink = (int)lua_tointeger(L, -1);
            lua_pop(L, 1);
        }
    };

    // The textbook call with the host's rule: the scripts' error handler, a plain global read
    // raw, is the error function of the call when there is one.
    auto directWithTraceback = [&]() {
        for (int i = 0; i < kCallsPerBatch; ++i)
        {
            lua_pushliteral(L, "__G__TRACKBACK__");
            lua_rawget(L, LUA_GLOBALSINDEX);
            int errorFunction = -3;
            if (!lua_isfunction(L, -1))
            {
                lua_pop(L, 1);
                errorFunction = 0;
            }
            lua_rawgeti(L, LUA_REGISTRYINDEX, directRef);
            lua_pushinteger(L, i);
            lua_pcall(L, 1, 1, errorFunction);
            sink = (int)lua_tointeger(L, -1);
            lua_pop(L, errorFunction ? 2 : 1);
        }
    };

    const char* bare = "lua_rawgeti + lua_pcall";
    std::printf("a trivial handler, function(n) return n end, called with one number:\n");
    const char* textbook = "+ raw read of the handler";
    compare("without \"__G__TRACKBACK__\"", bare, byHandler, direct);
    compare("without \"__G__TRACKBACK__\"", textbook, byHandler, directWithTraceback);
    luaL_dostring(L, "function __G__TRACKBACK__(message) return message end");
    compare("with \"__G__TRACKBACK__\"", bare, byHandler, direct);
    compare("with \"__G__TRACKBACK__\"", textbook, byHandler, directWithTraceback);

    delete engine;
    return 0;
}
