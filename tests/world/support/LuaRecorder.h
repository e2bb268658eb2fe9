#ifndef TESTS_WORLD_SUPPORT_LUARECORDER_H
#define TESTS_WORLD_SUPPORT_LUARECORDER_H

#include <string>

namespace worldtest {

// A real Lua state (a fresh engine Lua host, installed as the script engine while the
// recorder lives) with a handler function that writes down every call's arguments, one call a line.
class LuaRecorder
{
public:
    LuaRecorder();
    ~LuaRecorder();
    LuaRecorder(const LuaRecorder&) = delete;
    LuaRecorder& operator=(const LuaRecorder&) = delete;

    // A new handler id for the recording function, as the bindings make them.
    int newHandler();
    // A handler id for a function of its own, given as Lua source ("function(o, x, y) ...
    // end"); it may write down what it hears with recordCall(...).
    int newHandler(const std::string& function);
    // What the handlers heard: "0;1;2" for three calls of one argument each, "3,4" for a
    // call of two.
    std::string heard();
    void clear();
};

} // namespace worldtest

#endif
