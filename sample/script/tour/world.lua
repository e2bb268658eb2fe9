-- Tour of the world view: the "World map" button of the start screen opens the meadow, a map
-- file with its tiles, blocked cells and tree tops drawn over whoever walks behind them. A tap
-- on the meadow asks the path finder for a way there (round the pond, rocks and trees), and the
-- player walks it leg by leg, facing the way each leg goes, while the view follows.
local M = {}

local FONT = "Arial"
local MAP = "map/meadow.map"
local HERO = "map/hero.png"
local MARKER = "map/marker.png"
local HERO_FRAME_WIDTH, HERO_FRAME_HEIGHT, HERO_FRAMES = 48, 64, 4
local START = ccp(260, 394)     -- on the path at the meadow's west edge
local SPEED = 220               -- pixels a second
local PLAYER_ID = 1
local BUTTON_WIDTH, BUTTON_HEIGHT = 180, 44

local director = CCDirector:sharedDirector()
local scheduler = director:getScheduler()

-- A panel with a caption, bottom-left corner at (x, y).
local function addPanel(parent, x, y, width, height, text, size, alpha)
    local panel = CCLayerColor:create(ccc4(12, 22, 44, alpha or 200), width, height)
    panel:setPosition(ccp(x, y))
    local label = CCLabelTTF:create(text, FONT, size)
    label:setPosition(ccp(width / 2, height / 2))
    panel:addChild(label)
    parent:addChild(panel)
    return panel, label
end

local function inside(node, width, height, x, y)
    local p = node:convertToNodeSpace(ccp(x, y))
    return p.x >= 0 and p.y >= 0 and p.x <= width and p.y <= height
end

-- The hero's frames, cut from its sheet; frame 1 is the standing one.
local function heroFrames()
    local frames = CCArray:create()
    for i = 0, HERO_FRAMES - 1 do
        frames:addObject(CCSpriteFrame:create(HERO, CCRectMake(i * HERO_FRAME_WIDTH, 0, HERO_FRAME_WIDTH, HERO_FRAME_HEIGHT)))
    end
    return frames
end

-- Left-going direction codes (left, down-left, up-left) have the left bit, 1024, set.
local function facesLeft(direction)
    return math.floor(direction / 1024) % 2 == 1
end

local world = nil   -- what the open world view holds

local function stopWalking()
    if world.walkEntry then
        scheduler:unscheduleScriptEntry(world.walkEntry)
        world.walkEntry = nil
    end
    world.hero:stopAllActions()
    world.hero:setDisplayFrame(tolua.cast(world.frames:objectAtIndex(0), "CCSpriteFrame"))
    world.marker:setVisible(false)
end

-- Walks the waypoints one leg after the other at SPEED.
local function walk(legs)
    stopWalking()
    local leg, from, travelled = 1, world.player:getPosition(), 0
    world.hero:runAction(CCRepeatForever:create(CCAnimate:create(CCAnimation:createWithSpriteFrames(world.frames, 0.12))))
    world.hero:setFlipX(facesLeft(legs[1].direction))
    world.walkEntry = scheduler:scheduleScriptFunc(function(dt)
        travelled = travelled + SPEED * dt
        while legs[leg] and travelled >= legs[leg].distance do
            travelled = travelled - legs[leg].distance
            from = legs[leg].point
            leg = leg + 1
            if legs[leg] then
                world.hero:setFlipX(facesLeft(legs[leg].direction))
            end
        end
        local here = from
        if legs[leg] then
            local t = travelled / legs[leg].distance
            here = ccp(from.x + (legs[leg].point.x - from.x) * t, from.y + (legs[leg].point.y - from.y) * t)
        end
        world.player:setPosition(here)
        world.layer:setPlayerView(here)
        if not legs[leg] then
            stopWalking()
            print(string.format("tour: arrived at (%d, %d)", here.x, here.y))
            world.status:setString(string.format("Arrived at (%d, %d). Tap again to walk on.", here.x, here.y))
        end
    end, 0, false)
end

-- A tap on the meadow: the path there, or the nearest point that can be walked to.
local function walkTo(target)
    local layer = world.layer
    local from = world.player:getPosition()
    if layer:isBlock(target) then
        target = layer:getProperPointByExpectPoint(from, target)
    end
    local path = SearchPath:getPath(from, target, false)
    if not path then
        print(string.format("tour: no path to (%d, %d)", target.x, target.y))
        world.status:setString("No way there: tap somewhere else.")
        return
    end
    local legs, length = {}, 0
    for i = 0, path:count() - 1 do
        local step = SearchPath:toPathStep(path:objectAtIndex(i))
        local point = step:getMapPosition()
        legs[#legs + 1] = {point = ccp(point.x, point.y), distance = step:getDistance(), direction = step:getDirection()}
        length = length + step:getDistance()
    end
    print(string.format("tour: path of %d waypoints to (%d, %d), %d pixels", #legs, target.x, target.y, length))
    world.status:setString(string.format("Walking %d pixels in %d leg%s to (%d, %d)", length, #legs,
                                         #legs == 1 and "" or "s", target.x, target.y))
    world.marker:setPosition(target)
    world.marker:setVisible(true)
    walk(legs)
end

-- The map, the player on it and the bar above, made the first time the view opens.
local function buildWorld(scene, startScreen, button)
    local layer = MapLayer:sharedMapLayer()
    local player = MapObject:create(PLAYER_ID)
    local frames = heroFrames()
    frames:retain()
    local hero = CCSprite:createWithSpriteFrame(tolua.cast(frames:objectAtIndex(0), "CCSpriteFrame"))
    hero:setAnchorPoint(ccp(0.5, 4 / HERO_FRAME_HEIGHT))  -- stands on its feet
    player:addChild(hero)
    layer:setPlayer(player)
    layer:registerMapObjectChangeScriptHandler(function(event, id)
        print(string.format("tour: map object change %d for %d", event, id))
    end)
    layer:transMapAt(MAP, START)
    layer:setPlayerView(START)

    local marker = CCSprite:create(MARKER)
    marker:setVisible(false)
    layer:addChild(marker, 1)

    local size = director:getWinSize()
    local bar = CCLayer:create()
    scene:addChild(bar, 11)
    addPanel(bar, 0, size.height - 56, size.width, 56, "", 12, 170)
    local title = CCLabelTTF:create("World map: the meadow", FONT, 24)
    title:setPosition(ccp(size.width / 2, size.height - 20))
    bar:addChild(title)
    local status = CCLabelTTF:create("Tap the meadow: the path finder plans a way round the pond, rocks and trees.", FONT, 15)
    status:setColor(ccc3(170, 190, 220))
    status:setPosition(ccp(size.width / 2, size.height - 44))
    bar:addChild(status)
    local back = addPanel(bar, 10, size.height - 50, 96, 40, "Back", 18, 230)

    world = {layer = layer, player = player, hero = hero, frames = frames, marker = marker, bar = bar, status = status}

    -- the bar's Back button takes its touches; every other touch goes on to the map
    bar:registerScriptTouchHandler(function(event, x, y)
        if event == "began" then
            return inside(back, 96, 40, x, y)
        elseif event == "ended" and inside(back, 96, 40, x, y) then
            stopWalking()
            world.bar:setVisible(false)
            world.bar:setTouchEnabled(false)
            layer:setTouchEnabled(false)
            startScreen:setVisible(true)
            button:setTouchEnabled(true)
            print("tour: back to the start screen")
        end
        return true
    end, false, -2, true)
    layer:registerScriptTouchHandler(function(event, x, y)
        if event == "began" then
            return true
        elseif event == "ended" then
            walkTo(layer:convertToNodeSpace(ccp(x, y)))
        end
        return true
    end, false, -1, false)
end

local function openWorld(startScreen, button)
    local scene = director:getRunningScene()
    if not world then
        buildWorld(scene, startScreen, button)
    end
    startScreen:setVisible(false)
    button:setTouchEnabled(false)
    world.bar:setVisible(true)
    world.bar:setTouchEnabled(true)
    world.layer:setTouchEnabled(true)
    print("tour: world map opened")
end

-- The start screen's "World map" button, at its top right.
function M.show(startScreen)
    local size = director:getWinSize()
    local button = CCLayer:create()
    startScreen:addChild(button, 2)
    local x, y = size.width - BUTTON_WIDTH - 16, size.height - BUTTON_HEIGHT - 18
    local panel = addPanel(button, x, y, BUTTON_WIDTH, BUTTON_HEIGHT, "World map  >", 20, 255)
    panel:setColor(ccc3(46, 112, 70))
    button:registerScriptTouchHandler(function(event, tx, ty)
        if event == "began" then
            return startScreen:isVisible() and inside(panel, BUTTON_WIDTH, BUTTON_HEIGHT, tx, ty)
        elseif event == "ended" and inside(panel, BUTTON_WIDTH, BUTTON_HEIGHT, tx, ty) then
            openWorld(startScreen, button)
        end
        return true
    end, false, -3, true)
    button:setTouchEnabled(true)
end

return M
