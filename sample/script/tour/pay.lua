-- Tour of the payment: the "充值" button at the start screen's left asks the platform to pay an
-- order (platform call 3 with "order id;user id;goods name;price in fen"). The account SDK's
-- payment container comes over the game with the order and its payment channels (Alipay,
-- WeChat, UnionPay, prepaid card); the wallets are sandboxes on this platform. The SDK tells the
-- game nothing of the outcome: the game goes on once the container has closed.
local M = {}

local button = require("script/tour/button")

local PAY_CODE = 3
local USER_ID = "sample01"
local GOODS = "60元宝"
local PRICE = 600   -- fen

local orders = 0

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
    button.add(startScreen, 14, ccc4(214, 120, 40, 255), string.format("充值 %s ￥%.2f  >", GOODS, PRICE / 100), pay)
end

return M
