-- Tour of the scrolling effect and the screen capture: clouds drift behind the title (a chartlet
-- effect built from effects/clouds.plist, clipped to its banner), and a tap on the capture
-- button writes the screen into the documents folder through captureScreen.
local M = {}

local FONT = "Arial"
local BANNER_HEIGHT = 64
local BUTTON_WIDTH, BUTTON_HEIGHT = 200, 34
local CAPTURE_FILE = "tour-capture.png"

-- The capture button: a faint panel at the banner's right end with its caption; a tap that
-- begins and ends on it captures the screen and says where the picture went.
local function addCaptureButton(layer, size)
    local left = size.width - BUTTON_WIDTH - 14
    local bottom = size.height - BANNER_HEIGHT + (BANNER_HEIGHT - BUTTON_HEIGHT) / 2
    local button = CCLayerColor:create(ccc4(255, 255, 255, 46), BUTTON_WIDTH, BUTTON_HEIGHT)
    button:setPosition(ccp(left, bottom))
    layer:addChild(button, 2)
    local caption = CCLabelTTF:create("tap: capture", FONT, 16)
    caption:setPosition(ccp(BUTTON_WIDTH / 2, BUTTON_HEIGHT / 2))
    button:addChild(caption)

    local function onButton(x, y)
        return x >= left and x <= left + BUTTON_WIDTH and y >= bottom and y <= bottom + BUTTON_HEIGHT
    end
    local taps = CCLayer:create()
    taps:registerScriptTouchHandler(function(event, x, y)
        if event == "began" then
            return onButton(x, y)
        elseif event == "ended" and onButton(x, y) then
            if captureScreen(CAPTURE_FILE) then
                caption:setString("saved " .. CAPTURE_FILE)
                print("tour: screen captured to " .. CAPTURE_FILE)
            else
                caption:setString("capture failed")
                print("tour: screen capture failed")
            end
        end
    end, false, 0, true)
    taps:setTouchEnabled(true)
    layer:addChild(taps)
end

function M.show(layer)
    local size = CCDirector:sharedDirector():getWinSize()
    local clouds = ChartletEffect:create("effects/clouds.plist")
    clouds:setPosition(ccp(0, size.height - BANNER_HEIGHT))
    layer:addChild(clouds)
    addCaptureButton(layer, size)
end

return M
