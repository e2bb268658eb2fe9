-- The platform bridge: what the device tells the game (its network, model and screen) and the
-- platform events it sends, such as the logout.
local status = require "script/tour/status"

local bridge = PlatformInvoke:sharedPlatformInvoke()
local info = bridge:getPlatformInfo()
print("tour: platform " .. info)
local network = string.match(info, "nettpye:([^|]*)") or ""
local resolution = string.match(info, "resolution:([^|]*)") or ""
status.show("platform", "platform: network " .. network .. ", screen " .. resolution)

bridge:registerPlatformInvokeScriptHandler(function(code, text, data)
    status.show("platform", string.format("platform: event %d %s", code, text))
end)
