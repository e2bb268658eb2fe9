/*
 * Runs a Lua module and turns the table it returns into packet ids. read() owns the Lua state and
 * loads and calls the module, which leaves its result on top of the stack. readTable() then takes
 * the ids from there by name and answers with an empty text for success or with the reason for a
 * failure.
 */
#include "tools/SampleProtocol.h"

#include <lua.hpp>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace tools {

namespace {

// The largest packet id a client reads as positive: the id is a signed 16-bit field.
const lua_Number kLargestId = 32767;

std::string readTable(lua_State* L, SampleProtocol& protocol)
{
    if (!lua_istable(L, -1))
    {
        return "the module returns no table";
    }
    const std::vector<std::pair<const char*, int*>> names = {
        {"PING", &protocol.ping},
        {"PONG", &protocol.pong},
        {"GREETING", &protocol.greeting},
        {"ENTER_MAP", &protocol.enterMap},
        {"MAP_ENTERED", &protocol.mapEntered},
        {"CHAT", &protocol.chat},
        {"CHAT_ECHO", &protocol.chatEcho},
    };
    // Ids met so far. With PING and PONG both 1, the insert for PONG fails and PONG is the name
    // reported.
    std::set<int> seen;
    for (const auto& name : names)
    {
        // The pop below puts the module's table back on top, where the next name looks for it.
        lua_getfield(L, -1, name.first);
        // lua_tonumber would also convert a text such as "5", so the type is checked first.
        const bool isNumber = lua_type(L, -1) == LUA_TNUMBER;
        const lua_Number value = isNumber ? lua_tonumber(L, -1) : 0;
        lua_pop(L, 1);
        // The cast drops a fraction: 2.5 becomes 2, differs from the value and is refused.
        if (!isNumber || value != static_cast<lua_Number>(static_cast<int>(value)) || value < 1 ||
            value > kLargestId)
        {
            return std::string("the id ") + name.first +
                   " is missing or not an integer from 1 to 32767";
        }
        *name.second = static_cast<int>(value);
        if (!seen.insert(*name.second).second)
        {
            return std::string("the id ") + name.first + " names a packet twice";
        }
    }
    return "";
}

} // namespace

bool SampleProtocol::read(const std::string& path, SampleProtocol& protocol, std::string& error)
{
    // Closes the state on every return; error texts are copied out of it before that.
    std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    if (!state)
    {
        error = "no memory for a Lua state";
        return false;
    }
    lua_State* L = state.get();
    if (luaL_loadfile(L, path.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0)
    {
        error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "the module does not run";
        return false;
    }
    // Filled apart from the caller's protocol, which stays as it was when an id is refused.
    SampleProtocol read;
    error = readTable(L, read);
    if (!error.empty())
    {
        error = path + ": " + error;
        return false;
    }
    protocol = read;
    return true;
}

} // namespace tools
