-- Tour of the payment: the "充值" button at the start screen's left asks the platform to pay an
-- order (platform call 3 with "order id;user id;goods name;price in fen"). The account SDK's
-- payment container comes over the game with the order and its payment channels (Alipay,
-- WeChat, UnionPay, prepaid card); the wallets are sandboxes on this platform. The SDK tells the
-- game nothing of the outcome: the game goes on once the container has closed.
local M = {}

local FONT = "Arial"
local BUTTON_WIDTH, BUTTON_HEIGHT = 222, 40
local PAY_CODE = 3
local USER_ID = "sample01"
local GOODS = "60元宝"
local PRICE = 600   -- fen

local director = CCDirector:sharedDirector()
local orders = 0

local function inside(node, x, y)
    local p = node:convertToNodeSpace(ccp(x, y))
    return p.x >= 0 and p.y >= 0 and p.x <= BUTTON_WIDTH and p.y <= BUTTON_HEIGHT
end

-- Each tap pays a new order of the same goods.
local function pay()
    orders = orders + 1
    local orderId = string.format("tour-%d-%d", os.time(), orders)
    local info = table.concat({orderId, USER_ID, GOODS, tostring(PRICE)}, ";")
    PlatformInvoke:sharedPlatformInvoke():scriptInvokePlatform(PAY_CODE, info, "")
    print(string.format("tour: pay: order %d of %s for %.2f yuan handed to the platform", orders, GOODS, PRICE / 100))
end

-- The button, below the capture button at the banner's left end.
function M.show(startScreen)
    local size = director:getWinSize()
    local touches = CCLayer:create()
    startScreen:addChild(touches, 2)
    local panel = CCLayerColor:create(ccc4(214, 120, 40, 255), BUTTON_WIDTH, BUTTON_HEIGHT)
    panel:setPosition(ccp(14, size.height - 78 - BUTTON_HEIGHT))
    local caption = CCLabelTTF:create(string.format("充值 %s ￥%.2f  >", GOODS, PRICE / 100), FONT, 19)
    caption:setPosition(ccp(BUTTON_WIDTH / 2, BUTTON_HEIGHT / 2))
    panel:addChild(caption)
    touches:addChild(panel)
    touches:registerScriptTouchHandler(function(event, x, y)
        if event == "began" then
            return startScreen:isVisible() and inside(panel, x, y)
        elseif event == "ended" and inside(panel, x, y) then
            pay()
        end
        return true
    end, false, -3, true)
    touches:setTouchEnabled(true)
end

return M
