# The layers of the source tree, in one place: which folders the code of each folder may
# include. A folder's own headers are always allowed; the longest folder name that starts a
# path decides its layer (app/services before app). A folder that is not listed may include
# anything (tools/, benchmarks/, tests/ use what they need).
#
#   base            what engine and host share: the clock, the log, the frame loop
#   engine          our engine; engine_changes compiles into it and sits in the same layer
#   host            the device frameworks: services and views, no engine
#   net             the socket runtime and the game connection: no engine header
#   loopback        the loopback services (account and payment, update, game server) that
#                   the tests and the sample services run: host and base, and the wire
#                   settings of net
#   updater, sdk    run before the engine starts: host and base only (the updater also the
#                   shell's Constants)
#   app/constants   the shell's configuration and user-defaults routines: host and base only
#   app/services    the runtime services the scripts reach (below ui, world and bindings; the
#                   persistent store names its file as the shell's Constants does)
#   world, ui       the game's views on the engine (the map empties the UI cache, so the two
#                   may use each other); the map file is read with net's byte streams
#   bindings        the Lua registration of everything the scripts see
#   app             the program: start-up, root scene, everything below it
#
# cmake/CheckLayers.cmake reads this table; the build and the tests run it.
set(GC_LAYERS
  "base:base"
  "engine:base engine_changes"
  "engine_changes:base engine"
  "host:base"
  "net:base"
  "loopback:base host net"
  "app/constants:base host"
  "updater:base host app/constants"
  "sdk:base host"
  "app/services:base engine engine_changes host app/constants"
  "world:base engine engine_changes host net app/services ui"
  "ui:base engine engine_changes host app/services world"
  "bindings:base engine engine_changes host net app/services world ui"
  "app:base engine engine_changes host net app/constants app/services world ui bindings updater sdk"
)
