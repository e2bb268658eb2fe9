-- The persistent store and the resource digests: count the client's runs in a setting that the
-- next run reads back from "PERSISTENT", and show the digest of the script folder.
local status = require "script/tour/status"

local store = Persistent:sharedPersistent()
store:loadPersistentData()
local before = tonumber(store:getExtraData("tourRuns") or "") or 0
store:writeExtraData("tourRuns", tostring(before + 1))
store:persistendData()

local runs = "settings: first run"
if before > 0 then
    runs = string.format("settings: run %d, %d read back", before + 1, before)
end
local digest = MD5FileUtil:getClientScriptMD5("", 1, "script")
status.show("storage", runs .. " · scripts digest: " .. digest)
