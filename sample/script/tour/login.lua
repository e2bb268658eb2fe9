-- Tour of the account SDK's login: the "登录 · 注册" button beside the pay button asks the
-- platform to log in (platform call 4). The SDK's login container comes over the game with the
-- account login, and from it the registrations by account and by phone, the guest login and
-- its binding, and password recovery by phone or by account. The way in that ends any of them
-- posts the SDK's login notification to the game and closes the container.
local M = {}

local button = require("script/tour/button")

local LOGIN_CODE = 4
-- right of the pay button, in its row
local LEFT = 14 + button.WIDTH + 10

local function login()
    PlatformInvoke:sharedPlatformInvoke():scriptInvokePlatform(LOGIN_CODE, "", "")
    print("tour: login: the account SDK's login asked for")
end

function M.show(startScreen)
    button.add(startScreen, LEFT, ccc4(58, 140, 225, 255), "登录 · 注册 · 找回密码  >", login)
end

return M
