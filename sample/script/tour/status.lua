-- Small lines of text in the bottom right corner of the start screen, where each tour module
-- without pictures of its own tells what it did. Every line also goes to the log as
-- "tour: <text>".
local status = {}

local FONT = "Arial"
local FONT_SIZE = 14
local LINE_HEIGHT = 17
local MARGIN = 14

local director = CCDirector:sharedDirector()
local order = {}   -- the keys, in the order their lines first appeared
local texts = {}
local labels = {}
local layer = nil

-- The first line on top, the last one at the bottom edge.
local function layout()
    local size = director:getWinSize()
    for i, key in ipairs(order) do
        local label = labels[key]
        if label then
            label:setString(texts[key])
        else
            label = CCLabelTTF:create(texts[key], FONT, FONT_SIZE)
            label:setColor(ccc3(170, 190, 220))
            label:setAnchorPoint(ccp(1, 0))
            layer:addChild(label)
            labels[key] = label
        end
        label:setPosition(ccp(size.width - MARGIN, 6 + (#order - i) * LINE_HEIGHT))
    end
end

-- Shows the text as the line of that key, in place of the key's earlier text.
function status.show(key, text)
    print("tour: " .. text)
    if not texts[key] then
        order[#order + 1] = key
    end
    texts[key] = text
    if layer then
        layout()
    end
end

-- The modules run before the root scene is on screen; the lines join it with the first frame.
local scheduler = director:getScheduler()
local entry = nil
entry = scheduler:scheduleScriptFunc(function()
    local scene = director:getRunningScene()
    if scene then
        scheduler:unscheduleScriptEntry(entry)
        layer = CCLayer:create()
        scene:addChild(layer, 20)
        layout()
    end
end, 0, false)

return status
