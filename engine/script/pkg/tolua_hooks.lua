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

-- A sprite's picture reaches a script through getTexture and displayFrame (whose frame holds
-- it): a label's picture that other labels show too first becomes a picture of its own, so that
-- what the script changes in it (its filters) changes that label alone.
function pre_call_hook(f)
    if f:inclass() == "CCSprite" and (f.name == "getTexture" or f.name == "displayFrame") then
        output('  CCLabelTTF::handPictureToScript(self);')
    end
end
