#!/bin/sh
# Fails when a C++ file of the tree is not as clang-format (the tree's .clang-format) writes it.
# The generated engine bindings keep the generator's own layout. Run from anywhere:
#   sh tests/style/CheckFormat.sh [TREE]
set -e
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
cd "$root"
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is missing (Debian clang-format, which scripts/setup installs)" >&2
  exit 1
fi
list=$(mktemp)
trap 'rm -f "$list"' EXIT
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.c' '*.cc' > "$list"
else
  find app base benchmarks bindings engine engine_changes host loopback net sdk tests tools ui updater world \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.cc' \) -print > "$list"
fi
grep -v -E '^(\./)?engine/script/LuaCocos2d\.(cpp|h)$' "$list" > "$list.files" || true
mv "$list.files" "$list"
unformatted=$(xargs -r clang-format --dry-run 2>&1 < "$list" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | cut -d: -f1 | sort -u)
if [ -n "$unformatted" ]; then
  echo "These files are not formatted; run clang-format -i on them:" >&2
  echo "$unformatted" >&2
  exit 1
fi
echo "every C++ file is formatted"
