-- The first script of the sample package: the client runs "require 'script/10'" once the root
-- scene exists. A real game starts its own modules from here.
print("sample: script/10 started")

if CCDirector and CCLayerColor and CCLabelTTF then
    -- The script runs before the root scene is on screen, so the start screen goes onto the
    -- running scene with the first frame.
    local director = CCDirector:sharedDirector()
    local scheduler = director:getScheduler()
    local entry = nil

    local function buildStartScreen(scene)
        local size = director:getWinSize()
        local layer = CCLayerColor:create(ccc4(24, 40, 72, 255))
        local label = CCLabelTTF:create("gameclient sample", "Arial", 40)
        label:setPosition(ccp(size.width / 2, size.height - 34))
        layer:addChild(label, 1)
        scene:addChild(layer, 10)
        -- the tour: one module per feature
        require("script/tour/effects").show(layer)
        require("script/tour/textures").show(layer)
        require("script/tour/world").show(layer)
        require("script/tour/ui").show(layer)
        require("script/tour/pay").show(layer)
        require("script/tour/login").show(layer)
        print("sample: start screen shown")
    end

    local function onFirstFrame(dt)
        local scene = director:getRunningScene()
        if scene then
            scheduler:unscheduleScriptEntry(entry)
            buildStartScreen(scene)
        end
    end

    entry = scheduler:scheduleScriptFunc(onFirstFrame, 0, false)

    -- the tour's modules without pictures: each tells in a line in the screen's corner what it did
    require "script/tour/storage"
    require "script/tour/platform"
    require "script/tour/connection"
end
