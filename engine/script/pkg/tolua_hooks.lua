-- Loaded by tolua++ before it reads the packages: a Lua function argument is checked and
-- kept by the engine glue and reaches C++ as an int handler id (LUA_FUNCTION).
_is_functions["LUA_FUNCTION"] = "toluafix_isfunction"
_to_functions["LUA_FUNCTION"] = "toluafix_ref_function"
