-- The game connection: connect to the game server that "config.plist" names
-- ("gameServerHost", "gameServerPort", "gameServerMode"), send a packet built field by field,
-- read each reply in the packet handler, answer it with the next packet, and close after the
-- last one. With "tourEndsWhenDone" set to "1" the client ends once the round trips are over.
local status = require "script/tour/status"
local config = require "script/tour/config"

local PING = 100
local PONG = 101
local ROUND_TRIPS = 2
-- A server that never answers is given up on after this much game time.
local PATIENCE_SECONDS = 60

local director = CCDirector:sharedDirector()
local cm = ConnectionManager:sharedConnectionManager()
local host = config.value("gameServerHost")
local port = tonumber(config.value("gameServerPort") or "")
local mode = config.value("gameServerMode") or "GAME_DECODER"
local replies = 0
local finished = false
local patience = nil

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
        director["end"](director)
    end
end

local function sendPing(round)
    cm:PacketPrepare(PING)
    cm:PacketAddNum(round, 1)
    cm:PacketAddNum(-1234, 2)
    cm:PacketAddNum(123456789, 4)
    cm:PacketAddNum(-9876543210, 8)
    cm:PacketAddString("你好 " .. round)
    cm:SendPacket()
end

local function onPacket(id)
    if id ~= PONG then
        return
    end
    -- the fields are read here, while the packet is current
    local round, short, int, long = cm:UnpackByte(), cm:UnpackShort(), cm:UnpackInt(), cm:UnpackLong()
    local text = cm:UnpackString()
    replies = replies + 1
    print(string.format("tour: reply %d: %d %d %d %.0f %s", id, round, short, int, long, text))
    status.show("connection", string.format("game server: reply %d of %d", replies, ROUND_TRIPS))
    if replies < ROUND_TRIPS then
        sendPing(replies + 1)
    else
        cm:closeSession()
    end
end

local function onState(code)
    if code == CONN_STATE_SESSION_ACCEPT then
        status.show("connection", "game server: connected to " .. host .. ":" .. port)
        sendPing(1)
    elseif code == CONN_STATE_SESSION_CLOSE then
        if replies >= ROUND_TRIPS then
            finish(string.format("game server: %d round trips, then closed", replies))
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
