-- Loaded by tolua++ before it reads the packages: a Lua function argument is checked and
-- kept by the engine glue and reaches C++ as an int handler id (LUA_FUNCTION).
_is_functions["LUA_FUNCTION"] = "toluafix_isfunction"
_to_functions["LUA_FUNCTION"] = "toluafix_ref_function"

-- A variable of the property kind "id" (tolua_property__id) is read through the object's
-- uniqueID(), which gives a value (a point, a size, a rectangle) its id when first asked, and
-- written as the field it is.
function get_property_methods_hook(property_type, name)
    if property_type == "id" then
        return "uniqueID", nil
    end
end
