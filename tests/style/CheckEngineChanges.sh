#!/bin/sh
# The build compiles a file of engine_changes/ in place of the engine file of the same relative
# path, so an edit to the engine's copy would silently do nothing. This check holds every
# replaced engine file to the digest recorded in engine_changes/replaced-engine-files.sha256
# and fails, pointing at the twin, when one differs or when a replacement is not recorded.
#   sh tests/style/CheckEngineChanges.sh [TREE]            check
#   sh tests/style/CheckEngineChanges.sh [TREE] --record   record today's digests
set -e
tree="$(dirname "$0")/../.."
mode=check
for arg in "$@"; do
  case "$arg" in
    --record) mode=record ;;
    *) tree=$arg ;;
  esac
done
cd "$tree"
record=engine_changes/replaced-engine-files.sha256
replaced=$(cd engine_changes && find . -type f ! -name '*.sha256' ! -name CMakeLists.txt | sed 's|^\./||' | sort | while read -r f; do
  [ -f "../engine/$f" ] && echo "$f"
done || true)
if [ $mode = record ]; then
  for f in $replaced; do sha256sum "engine/$f"; done > "$record"
  echo "recorded the digests of $(echo "$replaced" | wc -w) replaced engine files in $record"
  exit 0
fi
status=0
for f in $replaced; do
  expected=$(grep "  engine/$f\$" "$record" 2>/dev/null | cut -d' ' -f1)
  if [ -z "$expected" ]; then
    echo "engine_changes/$f replaces engine/$f, whose digest is not recorded: run sh tests/style/CheckEngineChanges.sh --record" >&2
    status=1
    continue
  fi
  actual=$(sha256sum "engine/$f" | cut -d' ' -f1)
  if [ "$actual" != "$expected" ]; then
    echo "engine/$f changed, but the build compiles engine_changes/$f in its place: make the change there (or, for the engine's own copy, record it with --record)" >&2
    status=1
  fi
done
while read -r digest path; do
  f=${path#engine/}
  if ! echo "$replaced" | grep -qx "$f"; then
    echo "$record names $path, which engine_changes/ no longer replaces: run sh tests/style/CheckEngineChanges.sh --record" >&2
    status=1
  fi
done < "$record"
[ $status -eq 0 ] && echo "every engine file that engine_changes/ replaces is as recorded"
exit $status
