-- The package's "config.plist", as the file layer finds it: a downloaded copy in the override
-- directory wins over the packaged one.
local config = {}

local path = CCFileUtils:sharedFileUtils():fullPathFromRelativePath("config.plist")
local values = CCDictionary:createWithContentsOfFile(path)
if values then
    values:retain()
end

-- The text under the key; nil when the file or the key is missing.
function config.value(key)
    if not values then
        return nil
    end
    local value = values:objectForKey(key)
    if not value then
        return nil
    end
    -- every plist value the engine reads is a CCString
    local text = tolua.cast(value, "CCString"):getCString()
    if text == "" then
        return nil
    end
    return text
end

return config
