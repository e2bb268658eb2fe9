-- The start screen's buttons of the tour's modules: a coloured panel with its caption in the
-- row under the banner. A tap that begins and ends on the panel, while the start screen shows,
-- calls the module back; the panel swallows it, so nothing under the button hears it.
local M = {}

local FONT = "Arial"
M.WIDTH, M.HEIGHT = 222, 40
-- the row lies 78 points under the screen's top
local ROW_TOP = 78
local TOUCH_PRIORITY = -3

local director = CCDirector:sharedDirector()

local function inside(node, x, y)
    local p = node:convertToNodeSpace(ccp(x, y))
    return p.x >= 0 and p.y >= 0 and p.x <= M.WIDTH and p.y <= M.HEIGHT
end

-- Adds the button to the start screen, its left edge at `left` points; returns its panel.
function M.add(startScreen, left, colour, caption, onTap)
    local size = director:getWinSize()
    local touches = CCLayer:create()
    startScreen:addChild(touches, 2)
    local panel = CCLayerColor:create(colour, M.WIDTH, M.HEIGHT)
    panel:setPosition(ccp(left, size.height - ROW_TOP - M.HEIGHT))
    local label = CCLabelTTF:create(caption, FONT, 19)
    label:setPosition(ccp(M.WIDTH / 2, M.HEIGHT / 2))
    panel:addChild(label)
    touches:addChild(panel)
    touches:registerScriptTouchHandler(function(event, x, y)
        if event == "began" then
            return startScreen:isVisible() and inside(panel, x, y)
        elseif event == "ended" and inside(panel, x, y) then
            onTap()
        end
        return true
    end, false, TOUCH_PRIORITY, true)
    touches:setTouchEnabled(true)
    return panel
end

return M
