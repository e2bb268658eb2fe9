-- Tour of the UI toolkit: a button on the start screen opens the adventure handbook, a window
-- built from ui/sample_window.json. Its tabs switch three pages: the bag (a grid of items that
-- scrolls), the skills (cards on pages that slide, with a page number and arrows) and a notice
-- of rich text with links (the daily quest's opens a dialog over the window). Under them run a
-- news ticker and a chat log, and the chat line takes typed text that the send button posts to
-- the log. Every event the scripts receive is logged as "tour ui: ...".
local M = {}

local WINDOW_ID = 1
local DIALOG_ID = 2
local TEXT_COLOUR = 0xDCE6FF
local NEWS_SECONDS = 6

local director = CCDirector:sharedDirector()
local scheduler = director:getScheduler()
local uiLayer = UILayer:sharedUILayer()

local function log(format, ...)
    print("tour ui: " .. string.format(format, ...))
end

-- The widget at the end of the path of names, under its own class.
local function find(root, ...)
    local widget = root
    for _, name in ipairs({...}) do
        widget = GameUI:UI(widget):getChildUIByName(name)
        if not widget then
            return nil
        end
    end
    return GameUI:UI(widget)
end

-- The colours of the rich text's coloured runs, by index: 2 gold, 3 sky blue, 4 orange. Where
-- the scripts cannot set the colour table, the runs keep the text's colour.
local COLOURS = "16777215|16777215|16766542|8246527|16750950"
local hasColours = TypesetUI ~= nil and TypesetUI.setMyColor ~= nil
if hasColours then
    TypesetUI:setMyColor(COLOURS)
end

local function rich(text)
    if hasColours then
        return text
    end
    return (text:gsub("<c>%d+%^", "<c>-1^"))
end

-- What a player typed, shown as text inside markup: no tag of theirs is read.
local function plain(text)
    return (text:gsub("<", "\239\188\156")) -- "＜"
end

local ITEMS = {
    {"金币", "coin", 1280}, {"宝石", "gem", 36}, {"药水", "potion", 12}, {"长剑", "sword", 1},
    {"盾牌", "shield", 1}, {"金币袋", "coin", 300}, {"蓝宝石", "gem", 8}, {"大药水", "potion", 5},
    {"短剑", "sword", 2}, {"圆盾", "shield", 1}, {"古金币", "coin", 64}, {"碎宝石", "gem", 120},
    {"解毒剂", "potion", 3}, {"双手剑", "sword", 1}, {"塔盾", "shield", 1}, {"赏金", "coin", 500},
}

local SKILLS = {
    {"火球术", 5, "向敌人投掷一团烈焰"}, {"冰霜新星", 3, "冻结周围的所有敌人"},
    {"治疗术", 4, "恢复一名队友的生命"}, {"雷霆一击", 2, "震晕面前的敌人两秒"},
    {"疾风步", 6, "短时间内移动速度翻倍"}, {"护盾术", 3, "吸收下一次受到的伤害"},
    {"毒刃", 1, "武器附带持续的毒素"}, {"圣光", 2, "驱散队友身上的诅咒"},
    {"召唤狼", 4, "召唤一匹灰狼并肩作战"}, {"隐身", 1, "在阴影中隐去身形"},
}

local NOTICE = "欢迎来到<c>2^-1^冒险手册<c>！完成<c>3^-1^每日任务^quest:daily<c>可获得"
    .. "<p>0.8^textures/ui/coin.png<p>金币与<p>0.8^textures/ui/gem.png<p>宝石。<t>"
    .. "本周活动：<c>4^20^双倍经验^event:exp<c>，详情请看<c>3^-1^公告^notice<c>。<t>"
    .. "每日登录还可领取<c>2^-1^体力药水<c>三瓶，连续登录七天另有<c>4^-1^神秘礼包<c>。<t>"
    .. "公会战每周六晚八点开启，请各位会长提前报名。<t>"
    .. "新地图<c>3^-1^迷雾森林^map:forest<c>已经开放，等级三十以上的冒险者可以前往探索。<t>"
    .. "遇到问题请联系<c>2^-1^客服^help<c>，我们会尽快为您解答。"

local NEWS = {
    "<c>2^-1^系统<c>：欢迎来到冒险世界！",
    "<c>4^-1^活动<c>：本周末全服双倍经验，不要错过。",
    "<c>3^-1^公会<c>：星辰公会招募新成员，欢迎加入。",
    "<c>2^-1^系统<c>：迷雾森林已经开放，快去探索吧。",
}

local opener = nil
local startScreen = nil
local window = nil

local function fillBag(bag)
    for i, item in ipairs(ITEMS) do
        local cell = GameUI:UI(GameUI:createWithFile("ui/sample_item.json"))
        find(cell, "name"):setText(item[1], 18, 0xE8EDFC)
        find(cell, "count"):setText("×" .. item[3], 15, 0xA8B4F0)
        local icon = CCSprite:create("textures/ui/" .. item[2] .. ".png")
        icon:setPosition(ccp(28, 32))
        cell:addChild(icon)
        bag:addChildUI("item" .. i, cell)
    end
    bag:setShowScrollBar(true)
end

local function fillSkills(page)
    local skills = find(page, "skills")
    local number = find(page, "pageNumber")
    for i, skill in ipairs(SKILLS) do
        local card = GameUI:UI(GameUI:createWithFile("ui/sample_skill.json"))
        find(card, "name"):setText(skill[1], 20, 0xFFE68F)
        find(card, "level"):setText("等级 " .. skill[2], 16, 0xA8B4F0)
        find(card, "text"):setText(skill[3], 15, 0xDCEBFD)
        skills:addChildUI("skill" .. i, card)
    end
    local function showPage(current, count)
        number:setText(string.format("第 %d / %d 页", current + 1, count), 18, 0xA8B4F0)
    end
    skills:registerScriptPageChangeHandler(function(current, count)
        log("skills page %d of %d", current + 1, count)
        showPage(current, count)
    end)
    showPage(skills:getCurrPage(), skills:getMaxPage())
    find(page, "previous"):registerScriptTapHandler(function() skills:toNextPage(false) end)
    find(page, "next"):registerScriptTapHandler(function() skills:toNextPage(true) end)
end

local function startTicker(ticker)
    local next = 1
    local function appendNews()
        ticker:appendText(rich(NEWS[next]), 16, TEXT_COLOUR)
        next = next % #NEWS + 1
    end
    appendNews()
    local entry = scheduler:scheduleScriptFunc(appendNews, NEWS_SECONDS, false)
    return entry
end

-- The daily quest's link opens a dialog over the handbook; its button closes it again.
local function openDialog()
    local root = GameUI:UI(GameUI:createWithFile("ui/sample_dialog.json"))
    if not root then
        log("ui/sample_dialog.json builds nothing")
        return
    end
    find(root, "gotIt"):registerScriptTapHandler(function()
        uiLayer:closeGameUI()
    end)
    local dialog = UIWindow:create(DIALOG_ID)
    dialog:addChild(root)
    dialog:registerUIScriptHandler(function(id, event)
        if event == 0 then
            log("dialog closed")
        end
    end)
    uiLayer:addGameUI(dialog)
    log("dialog opened")
end

local function buildWindow()
    local root = GameUI:createWithFile("ui/sample_window.json")
    if not root then
        log("ui/sample_window.json builds nothing")
        return nil
    end
    local pages = {find(root, "pages", "bag"), find(root, "pages", "skillsPage"), find(root, "pages", "notice")}
    local names = {"背包", "技能", "公告"}
    local tabs = find(root, "tabs")
    tabs:registerScriptCheckedHandler(function(tag, same)
        for i, page in ipairs(pages) do
            page:setVisible(i == tag)
        end
        if not same then
            log("tab %d (%s)", tag, names[tag])
        end
    end)
    for i = 1, 3 do
        find(tabs, "tab" .. i):setTag(i)
    end

    fillBag(pages[1])
    fillSkills(pages[2])
    pages[3]:setText(rich(NOTICE), 18, TEXT_COLOUR)
    GameTouchLabel:registerScriptTapHandler(function(tag, event, link)
        log("link %s", link)
        if link == "quest:daily" then
            openDialog()
        end
    end)

    local chatLines = {"<c>2^-1^系统<c>：在下面输入文字，按发送贴到这里。"}
    local chatLog = find(root, "chatLogFrame", "chatLog")
    chatLog:setAutoDown(true)
    local function showChat()
        chatLog:setText(rich(table.concat(chatLines, "<t>")), 16, TEXT_COLOUR)
    end
    showChat()

    -- the chat line mode: the window rises out of the keyboard's way
    local chat = find(root, "chatFrame", "chat")
    chat:setTyped(0)
    chat:setProperty("", 0, 1, 0, 24)
    chat:registerScriptInputHandler(function(text)
        log("typed \"%s\"", text)
    end)
    find(root, "send"):registerScriptTapHandler(function()
        local text = chat:getText()
        if text == "" then
            log("nothing to send")
            return
        end
        log("sent \"%s\"", text)
        chatLines[#chatLines + 1] = "<c>3^-1^我<c>：" .. plain(text)
        showChat()
        chat:setText("")
    end)
    find(root, "titleBar", "close"):registerScriptTapHandler(function()
        uiLayer:closeGameUI()
    end)

    local ticker = find(root, "ticker")
    local newsEntry = startTicker(ticker)

    find(tabs, "tab1"):setChecked(true)

    local created = UIWindow:create(WINDOW_ID)
    created:addChild(root)
    local size = director:getWinSize()
    local backdrop = CCLayerColor:create(ccc4(14, 22, 44, 255), size.width, size.height)
    created:addChild(backdrop, -1)
    created:registerUIScriptHandler(function(id, event)
        if event == 2 then
            log("window covered")
        elseif event == 1 then
            log("window on top again")
        elseif event == 0 then
            log("window closed")
            scheduler:unscheduleScriptEntry(newsEntry)
            window = nil
            startScreen:setVisible(true)
        end
    end)
    return created
end

local function open()
    if window then
        return
    end
    window = buildWindow()
    if window then
        -- the start screen and its buttons rest while the handbook is open
        startScreen:setVisible(false)
        uiLayer:addGameUI(window)
        log("window opened")
    end
end

-- Puts the opener on the start screen; the windows show above the screen's layers.
function M.show(screen)
    startScreen = screen
    local parent = uiLayer:getParent()
    if parent then
        parent:reorderChild(uiLayer, 30)
    end
    opener = GameUI:UI(GameUI:createWithFile("ui/sample_opener.json"))
    if not opener then
        log("ui/sample_opener.json builds nothing")
        return
    end
    opener:registerScriptTapHandler(function()
        log("opener tapped")
        open()
    end)
    screen:addChild(opener)
end

return M
