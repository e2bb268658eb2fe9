-- Tour of the texture kinds and drawing programs: three pictures loaded at once (a scrambled
-- PNG, ETC1 packed with LZMA, a 16-bit PVR in CCZ), two loaded in the background and shown when
-- their completion handler hears of them, a picture drawn with the gray program, and an atlas
-- frame drawn enlarged without and with the cut flag (only the cut one keeps its neighbours'
-- texels out of its edges).
local M = {}

local FONT = "Arial"
local CARD_WIDTH, CARD_HEIGHT = 200, 196
local PICTURE_SIZE = 128

local textureCache = CCTextureCache:sharedTextureCache()

-- A card: a faint panel with the picture in its upper part and a two-line caption below.
local function addCard(parent, centre, title, detail)
    local panel = CCLayerColor:create(ccc4(255, 255, 255, 18), CARD_WIDTH, CARD_HEIGHT)
    panel:setPosition(ccp(centre.x - CARD_WIDTH / 2, centre.y - CARD_HEIGHT / 2))
    parent:addChild(panel)
    local titleLabel = CCLabelTTF:create(title, FONT, 18)
    titleLabel:setPosition(ccp(CARD_WIDTH / 2, 34))
    panel:addChild(titleLabel)
    local detailLabel = CCLabelTTF:create(detail, FONT, 13)
    detailLabel:setColor(ccc3(170, 190, 220))
    detailLabel:setPosition(ccp(CARD_WIDTH / 2, 14))
    panel:addChild(detailLabel)
    return panel
end

-- The picture fitted into the card's picture area.
local function placePicture(panel, sprite)
    local size = sprite:getContentSize()
    local scale = math.min(PICTURE_SIZE / size.width, PICTURE_SIZE / size.height, 1)
    sprite:setScale(scale)
    sprite:setPosition(ccp(CARD_WIDTH / 2, 54 + PICTURE_SIZE / 2 + 4))
    panel:addChild(sprite)
end

local function showFile(panel, path)
    local sprite = CCSprite:create(path)
    if sprite then
        placePicture(panel, sprite)
    else
        print("tour: cannot load " .. path)
    end
    return sprite
end

-- The atlas's middle frame (8 x 8, between cyan ones) enlarged with linear filtering.
local function showFrame(panel, cut)
    local sprite = CCSprite:create("textures/tour/frames.png", CCRectMake(8, 8, 8, 8))
    sprite:setCutFrame(cut)
    sprite:setScale(14)
    sprite:setPosition(ccp(CARD_WIDTH / 2, 54 + PICTURE_SIZE / 2 + 4))
    panel:addChild(sprite)
end

local BACKGROUND = {
    {path = "textures/tour/background/tiles.png", title = "background PNG", detail = "read as stored"},
    {path = "textures/tour/background/rings.pvr.gz", title = "background PVR", detail = "gzip-packed"},
}

function M.show(layer)
    local size = CCDirector:sharedDirector():getWinSize()
    local columns = {size.width * 0.125, size.width * 0.375, size.width * 0.625, size.width * 0.875}
    local upper, lower = size.height * 0.63, size.height * 0.27

    -- in the row of the start screen's buttons: between the pay and login buttons at the left
    -- and the handbook's opener at the right
    local heading = CCLabelTTF:create("Textures and drawing programs", FONT, 20)
    heading:setColor(ccc3(170, 190, 220))
    heading:setPosition(ccp(size.width * 0.635, size.height - 98))
    layer:addChild(heading)

    -- loaded synchronously
    showFile(addCard(layer, ccp(columns[1], upper), "scrambled PNG", "emblem.png"), "textures/tour/emblem.png")
    showFile(addCard(layer, ccp(columns[2], upper), "ETC1 in software", "landscape.pkm.7z"),
             "textures/tour/landscape.pkm.7z")
    showFile(addCard(layer, ccp(columns[3], upper), "PVR RGBA4444", "crystal.pvr.ccz"),
             "textures/tour/crystal.pvr.ccz")
    local gray = showFile(addCard(layer, ccp(columns[4], upper), "gray program", "emblem.png again"),
                          "textures/tour/emblem.png")
    if gray then
        gray:setShaderProgram(CCShaderCache:sharedShaderCache():programForKey("ShaderPositionTextureColorgray"))
    end

    -- cut frames: the same frame, its edges bleeding cyan only without the cut
    showFrame(addCard(layer, ccp(columns[3], lower), "frame, not cut", "neighbours bleed in"), false)
    showFrame(addCard(layer, ccp(columns[4], lower), "frame, cut", "inset half a texel"), true)

    -- loaded in the background: each appears when the handler hears it is done
    local status = CCLabelTTF:create("background loads: 0 of " .. #BACKGROUND, FONT, 15)
    status:setColor(ccc3(170, 190, 220))
    status:setPosition(ccp(size.width * 0.25, lower - CARD_HEIGHT / 2 - 16))
    layer:addChild(status)
    local panels = {}
    for i, picture in ipairs(BACKGROUND) do
        panels[i] = addCard(layer, ccp(columns[i], lower), picture.title, picture.detail)
    end
    registerMutiThreadAddTextureScriptHandler(function(loaded, pending)
        for i, picture in ipairs(BACKGROUND) do
            local texture = textureCache:textureForKey(picture.path)
            if texture and not picture.shown then
                picture.shown = true
                placePicture(panels[i], CCSprite:createWithTexture(texture))
            end
        end
        status:setString("background loads: " .. loaded .. " of " .. (loaded + pending - 1))
        print("tour: background load " .. loaded .. " done, " .. (pending - 1) .. " to go")
    end)
    for _, picture in ipairs(BACKGROUND) do
        addImageByMutiThread(picture.path)
    end
end

return M
