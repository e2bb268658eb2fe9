-- Tour of the banner over the start screen: clouds drift behind the title (a chartlet effect
-- built from effects/clouds.plist, clipped to the banner), a coin turns and a spark circles on
-- either side of it (animations from the animation cache played by CFAnimate on animated
-- sprites, whose frame events the script hears), and a tap on the capture button writes the
-- screen into the documents folder through captureScreen.
local M = {}

local FONT = "Arial"
local BANNER_HEIGHT = 64
local BUTTON_WIDTH, BUTTON_HEIGHT = 200, 34
local CAPTURE_FILE = "tour-capture.png"

-- An animated sprite at (x, y) playing the cache's animation of that key for ever; the first
-- time the last frame shows, the script says so.
local function addAnimation(layer, key, x, y)
    local animation = CFAnimationCache:sharedAnimationCache():animationForKey(key, true)
    if not animation or CFAnimationCache:animationNullFrame(animation) then
        print("tour: no animation " .. key)
        return
    end
    local sprite = CFSprite:create()
    sprite:setPosition(ccp(x, y))
    layer:addChild(sprite, 1)
    local animate = CFAnimate:create(animation)
    local last = animation:getFrames():count() - 1
    local played = false
    animate:registerScriptFrameEventHandler(function(index)
        if index == last and not played then
            played = true
            print(string.format("tour: %s played its %d frames in %.2f s", key, last + 1, animation:getDuration()))
        end
    end)
    sprite:runAction(CCRepeatForever:create(animate))
end

-- The capture button: a faint panel at the banner's left end with its caption; a tap that
-- begins and ends on it captures the screen and says where the picture went.
local function addCaptureButton(layer, size)
    local left = 14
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
    local bottom = size.height - BANNER_HEIGHT
    local clouds = ChartletEffect:create("effects/clouds.plist")
    clouds:setPosition(ccp(0, bottom))
    layer:addChild(clouds)
    addAnimation(layer, "coin", size.width / 2 - 250, bottom + 12)
    addAnimation(layer, "spark", size.width / 2 + 250, bottom + 8)
    addCaptureButton(layer, size)
end

return M
