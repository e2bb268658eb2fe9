# The layers of the source tree, in one place: which top-level folders the code of each folder
# may include, lowest first. A folder's own headers are always allowed. A folder that is not
# listed may include anything (tools/, benchmarks/, tests/ use what they need).
#
#   base            what engine and host share: the clock, the log, the frame loop
#   engine          our engine; engine_changes compiles into it and sits in the same layer
#   host            the device frameworks: services and views, no engine
#   net             the socket runtime and the game connection: no engine header
#   loopback        the loopback services (account and payment, update, game server) that
#                   the tests and the sample services run: host and base, and the wire
#                   settings of net
#   config          the shell's Constants: configuration and user-defaults routines, on host
#                   and base only
#   updater, sdk    run before the engine starts: host and base only (the updater also the
#                   shell's Constants)
#   services        the runtime services the scripts reach (below ui, world and bindings; the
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
  "config:base host"
  "updater:base host config"
  "sdk:base host"
  "services:base engine engine_changes host config"
  "world:base engine engine_changes host net services ui"
  "ui:base engine engine_changes host services world"
  "bindings:base engine engine_changes host net services world ui"
  "app:base engine engine_changes host net config services world ui bindings updater sdk"
)
