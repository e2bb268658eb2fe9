#!/bin/sh
# Regenerates ../LuaCocos2d.cpp from the .pkg files of this folder with tolua++5.1.
# The generated file is committed, so building the engine never needs the generator.
set -e
cd "$(dirname "$0")"
out=../LuaCocos2d.cpp
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
tolua++5.1 -L tolua_hooks.lua -n Cocos2d -o "$tmp" Cocos2d.pkg
# tolua++ would dereference the handler id as if it were a boxed value.
# Objects returned by the engine get tracked pushes (their box is emptied when they die);
# fresh value copies made by the wrappers themselves keep tolua++'s plain push and collector.
perl -0pe '
  s/\*\(\(LUA_FUNCTION\*\)\s*toluafix_ref_function/(toluafix_ref_function/g;
  s/(Mtolua_new\([^\n]*\n\s*)tolua_pushusertype\(/$1TOLUA_PLAIN_PUSH(/g;
  s/tolua_pushusertype\(tolua_S,\(void\*\)tolua_ret,/toluafix_pushusertype_object(tolua_S,tolua_ret,/g;
  s/TOLUA_PLAIN_PUSH\(/tolua_pushusertype(/g;
  s/^\*\* Generated automatically by tolua\+\+-[0-9.]+ on .*$/** Generated automatically by tolua++ from engine\/script\/pkg (see generate.sh)./m;
' "$tmp" > "$out"
echo "wrote $out"
