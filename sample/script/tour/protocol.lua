-- The sample game protocol: the packets that the sample scripts and the sample game server
-- (build/gcservices, which reads its packet ids from this file) exchange. Fields come in the
-- order given; a number is big-endian with its size in bytes in brackets, a text is a 2-byte
-- length and its UTF-8 bytes (ConnectionManager's PacketAddNum and PacketAddString, read
-- back with Unpack*). Every reply's id is its request's id + 1.
--
--   packet       id   sent by  fields
--   PING         100  client  any fields                        (the connection tour: a
--   PONG         101  server  the PING's fields, unchanged        round of numbers and text)
--   GREETING     200  server  text welcome, text server name     (once the connection is
--                                                                 accepted, unasked)
--   ENTER_MAP    300  client  text player name
--   MAP_ENTERED  301  server  text map path (as the package names it), number x (2),
--                             number y (2): the player's point on the map, text player name
--   CHAT         400  client  text player name, text message
--   CHAT_ECHO    401  server  text player name, text message, unchanged
--
-- The server answers nothing else. This file is data only: it must run without any library.
return {
    PING = 100,
    PONG = 101,
    GREETING = 200,
    ENTER_MAP = 300,
    MAP_ENTERED = 301,
    CHAT = 400,
    CHAT_ECHO = 401,
}
