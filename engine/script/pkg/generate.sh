#!/bin/sh
# Regenerates ../LuaCocos2d.cpp from the .pkg files of this folder with tolua++5.1.
# The generated file is committed, so building the engine never needs the generator.
# With --check nothing is written: the exit code says whether the committed file is still what
# the packages generate (the tests run it that way).
set -e
cd "$(dirname "$0")"
out=../LuaCocos2d.cpp
raw=$(mktemp)
generated=$(mktemp)
trap 'rm -f "$raw" "$generated"' EXIT
tolua++5.1 -L tolua_hooks.lua -n Cocos2d -o "$raw" Cocos2d.pkg
# tolua++ would dereference the handler id as if it were a boxed value.
# Objects returned by the engine get tracked pushes (their box is emptied when they die);
# fresh value copies made by the wrappers themselves keep tolua++'s plain push and collector.
perl -0pe '
  s/\*\(\(LUA_FUNCTION\*\)\s*toluafix_ref_function/(toluafix_ref_function/g;
  s/(Mtolua_new\([^\n]*\n\s*)tolua_pushusertype\(/$1TOLUA_PLAIN_PUSH(/g;
  s/tolua_pushusertype\(tolua_S,\(void\*\)tolua_ret,/toluafix_pushusertype_object(tolua_S,tolua_ret,/g;
  s/TOLUA_PLAIN_PUSH\(/tolua_pushusertype(/g;
  s/^\*\* Generated automatically by tolua\+\+-[0-9.]+ on .*$/** Generated automatically by tolua++ from engine\/script\/pkg (see generate.sh)./m;
' "$raw" > "$generated"
if [ "${1:-}" = "--check" ]; then
  if cmp -s "$generated" "$out"; then
    echo "engine/script/LuaCocos2d.cpp is what engine/script/pkg generates"
    exit 0
  fi
  echo "engine/script/LuaCocos2d.cpp differs from what engine/script/pkg generates; run engine/script/pkg/generate.sh" >&2
  diff "$out" "$generated" | head -20 >&2 || true
  exit 1
fi
cp "$generated" "$out"
echo "wrote $out"
