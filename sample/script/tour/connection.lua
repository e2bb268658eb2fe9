-- The game connection: connect to the game server that "config.plist" names
-- ("gameServerHost", "gameServerPort", "gameServerMode") and play the sample protocol
-- (script/tour/protocol.lua) with it: hear the greeting, send pings built field by field and
-- read each reply in the packet handler, ask which map to enter, say a line in the chat and
-- read its echo. The session stays open for the other modules, which send with
-- connection.enterMap and connection.chat and hear packets with connection.listen. With
-- "tourEndsWhenDone" set to "1" the client ends once the echo is back.
local status = require "script/tour/status"
local config = require "script/tour/config"
local protocol = require "script/tour/protocol"

local connection = {}

local ROUND_TRIPS = 2
local PLAYER = "旅行者"
local CHAT_LINE = "你好，示例世界"
-- A server that never answers is given up on after this much game time.
local PATIENCE_SECONDS = 60

local director = CCDirector:sharedDirector()
local cm = ConnectionManager:sharedConnectionManager()
local host = config.value("gameServerHost")
local port = tonumber(config.value("gameServerPort") or "")
local mode = config.value("gameServerMode") or "GAME_DECODER"
local listeners = {}
local replies = 0
local mapPath = nil
local serverName = nil
local finished = false
local patience = nil

-- Each packet's fields, read in the handler while the packet is current.
local readers = {
    [protocol.GREETING] = function() return cm:UnpackString(), cm:UnpackString() end,
    [protocol.PONG] = function()
        return cm:UnpackByte(), cm:UnpackShort(), cm:UnpackInt(), cm:UnpackLong(), cm:UnpackString()
    end,
    [protocol.MAP_ENTERED] = function()
        return cm:UnpackString(), cm:UnpackShort(), cm:UnpackShort(), cm:UnpackString()
    end,
    [protocol.CHAT_ECHO] = function() return cm:UnpackString(), cm:UnpackString() end,
}

-- Calls listener(fields...) for every packet of that id of the sample protocol.
function connection.listen(id, listener)
    listeners[id] = listeners[id] or {}
    table.insert(listeners[id], listener)
end

function connection.enterMap(player)
    cm:PacketPrepare(protocol.ENTER_MAP)
    cm:PacketAddString(player)
    cm:SendPacket()
end

function connection.chat(player, text)
    cm:PacketPrepare(protocol.CHAT)
    cm:PacketAddString(player)
    cm:PacketAddString(text)
    cm:SendPacket()
end

local function finish(text)
    if finished then
        return
    end
    finished = true
    if patience then
        director:getScheduler():unscheduleScriptEntry(patience)
    end
    status.show("connection", text)
    if config.value("tourEndsWhenDone") == "1" then
        cm:closeSession()
        director["end"](director)
    end
end

local function sendPing(round)
    cm:PacketPrepare(protocol.PING)
    cm:PacketAddNum(round, 1)
    cm:PacketAddNum(-1234, 2)
    cm:PacketAddNum(123456789, 4)
    cm:PacketAddNum(-9876543210, 8)
    cm:PacketAddString("你好 " .. round)
    cm:SendPacket()
end

local function deliver(id, ...)
    for _, listener in ipairs(listeners[id] or {}) do
        listener(...)
    end
end

local function onPacket(id)
    local read = readers[id]
    if read then
        deliver(id, read())
    end
end

connection.listen(protocol.GREETING, function(welcome, name)
    serverName = name
    print(string.format("tour: greeting from %s: %s", name, welcome))
end)

connection.listen(protocol.PONG, function(round, short, int, long, text)
    replies = replies + 1
    print(string.format("tour: reply %d: %d %d %d %.0f %s", protocol.PONG, round, short, int, long, text))
    status.show("connection", string.format("game server: reply %d of %d", replies, ROUND_TRIPS))
    if replies < ROUND_TRIPS then
        sendPing(replies + 1)
    else
        connection.enterMap(PLAYER)
    end
end)

connection.listen(protocol.MAP_ENTERED, function(path, x, y, player)
    mapPath = path
    print(string.format("tour: map to enter for %s: %s at %d,%d", player, path, x, y))
    connection.chat(PLAYER, CHAT_LINE)
end)

connection.listen(protocol.CHAT_ECHO, function(player, text)
    print(string.format("tour: chat echo: %s: %s", player, text))
    finish(string.format("game server %s: %d round trips, map %s, chat echoed", serverName or "", replies,
                         mapPath or "?"))
end)

local function onState(code)
    if code == CONN_STATE_SESSION_ACCEPT then
        status.show("connection", "game server: connected to " .. host .. ":" .. port)
        sendPing(1)
    elseif code == CONN_STATE_SESSION_CLOSE then
        if replies > 0 then
            finish(string.format("game server: closed after %d round trips", replies))
        else
            finish("game server: none at " .. host .. ":" .. port)
        end
    elseif code ~= CONN_STATE_EXCEPTION then
        finish("game server: the connection could not start")
    end
end

if not host or not port then
    finish("game server: none configured")
else
    cm:StartNet()
    cm:registerConnStateHandler(onState)
    cm:registerScriptExecHandler(onPacket)
    status.show("connection", "game server: connecting to " .. host .. ":" .. port)
    if cm:ConnectToHost(host, port, mode) ~= 1 then
        finish("game server: the connection could not start")
    else
        patience = director:getScheduler():scheduleScriptFunc(function()
            cm:closeSession()
            finish("game server: no answer from " .. host .. ":" .. port)
        end, PATIENCE_SECONDS, false)
    end
end

return connection
