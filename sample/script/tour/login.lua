-- Tour of the account SDK's login: the "登录 · 注册" button beside the pay button asks the
-- platform to log in (platform call 4). The SDK's login container comes over the game with the
-- account login, and from it the registrations by account and by phone, the guest login and
-- its binding, and password recovery by phone or by account. The way in that ends any of them
-- posts the SDK's login notification to the game and closes the container.
local M = {}

local FONT = "Arial"
local BUTTON_WIDTH, BUTTON_HEIGHT = 222, 40
local LOGIN_CODE = 4
-- in the pay button's row, 78 points under the banner's top, right of it
local TOP = 78
local LEFT = 14 + BUTTON_WIDTH + 10

local director = CCDirector:sharedDirector()

local function inside(node, x, y)
    local p = node:convertToNodeSpace(ccp(x, y))
    return p.x >= 0 and p.y >= 0 and p.x <= BUTTON_WIDTH and p.y <= BUTTON_HEIGHT
end

local function login()
    PlatformInvoke:sharedPlatformInvoke():scriptInvokePlatform(LOGIN_CODE, "", "")
    print("tour: login: the account SDK's login asked for")
end

function M.show(startScreen)
    local size = director:getWinSize()
    local touches = CCLayer:create()
    startScreen:addChild(touches, 2)
    local panel = CCLayerColor:create(ccc4(58, 140, 225, 255), BUTTON_WIDTH, BUTTON_HEIGHT)
    panel:setPosition(ccp(LEFT, size.height - TOP - BUTTON_HEIGHT))
    local caption = CCLabelTTF:create("登录 · 注册 · 找回密码  >", FONT, 19)
    caption:setPosition(ccp(BUTTON_WIDTH / 2, BUTTON_HEIGHT / 2))
    panel:addChild(caption)
    touches:addChild(panel)
    touches:registerScriptTouchHandler(function(event, x, y)
        if event == "began" then
            return startScreen:isVisible() and inside(panel, x, y)
        elseif event == "ended" and inside(panel, x, y) then
            login()
        end
        return true
    end, false, -3, true)
    touches:setTouchEnabled(true)
end

return M
