#!/bin/sh
# Fails when a relative link of README.md or docs/*.md names no file or folder of the tree, or
# when the README's folder table names a folder that does not exist or leaves out a top-level
# folder of the tree. Run from anywhere: sh tests/style/CheckDocs.sh [TREE]
set -e
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
cd "$root"
status=0
for doc in README.md docs/*.md */README.md; do
  [ -f "$doc" ] || continue
  dir=$(dirname "$doc")
  # every ](target) that is not an address or an anchor
  # links outside code blocks and spans: [text](target), less addresses and anchors
  for target in $(awk '/^```/ { fenced = !fenced; next } !fenced' "$doc" | sed -e 's/`[^`]*`//g' | grep -o '\[[^]]*\]([^)#]*' | sed 's/^.*](//' | grep -v -E '^[a-z]+:' || true); do
    if [ ! -e "$dir/$target" ]; then
      echo "$doc: the link $target names nothing in the tree" >&2
      status=1
    fi
  done
done
listed=$(grep -o -E '^\| `[a-z_]+/`' README.md | grep -o -E '[a-z_]+' || true)
for folder in $listed; do
  if [ ! -d "$folder" ]; then
    echo "README.md: the folder table lists $folder/, which does not exist" >&2
    status=1
  fi
done
for folder in */; do
  folder=${folder%/}
  case "$folder" in build|build-*|Testing) continue ;; esac
  if ! git -C "$root" ls-files --error-unmatch "$folder" >/dev/null 2>&1 && [ -d "$root/.git" ]; then
    continue  # not part of the tree (a build folder or scratch)
  fi
  if ! echo "$listed" | grep -qx "$folder"; then
    echo "README.md: the folder table leaves out $folder/" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "every link resolves and the folder table matches the tree"
exit $status
