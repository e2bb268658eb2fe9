-- Lines of text under the start screen's title, where each tour module tells what it did. Every
-- line also goes to the log as "tour: <text>".
local status = {}

local director = CCDirector:sharedDirector()
local order = {}   -- the keys, in the order their lines first appeared
local texts = {}
local labels = {}
local layer = nil

local function layout()
    local size = director:getWinSize()
    for i, key in ipairs(order) do
        local label = labels[key]
        if label then
            label:setString(texts[key])
        else
            label = CCLabelTTF:create(texts[key], "Arial", 22)
            layer:addChild(label)
            labels[key] = label
        end
        label:setPosition(ccp(size.width / 2, size.height / 2 - 70 - (i - 1) * 34))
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
