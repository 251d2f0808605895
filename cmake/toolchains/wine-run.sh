#!/bin/sh
# Runs a Windows program under Wine for the MinGW-w64 builds (CMAKE_CROSSCOMPILING_EMULATOR):
#   wine-run.sh --prefix WINEPREFIX [--path DIR]... -- PROGRAM [ARGUMENT]...
# in the given prefix, with no display and no debug channels, and with each DIR on WINEPATH, where
# Windows looks for the DLLs a program needs (after those of WINEPATH, if set already). A prefix that does not exist yet is made first
# (wineboot, a few seconds) under a lock, once per build tree: the runs that start meanwhile wait
# for it and then share it.
set -eu
prefix=
winepath=${WINEPATH:-}  # a caller's own directories come first
while [ $# -gt 0 ]; do
  case $1 in
    --prefix) prefix=$2; shift 2 ;;
    --path) winepath=${winepath:+$winepath;}$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ -n "$prefix" ] || { echo "wine-run.sh: no --prefix" >&2; exit 2; }
case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac  # Wine takes absolute prefixes only
WINEPREFIX=$prefix
WINEDEBUG=-all
WINEPATH=$winepath
WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install Mono or Gecko into a new prefix
export WINEPREFIX WINEDEBUG WINEPATH WINEDLLOVERRIDES
unset DISPLAY WAYLAND_DISPLAY
if [ ! -e "$prefix/.initialised" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -e "$prefix/.initialised" ]; then
      wine wineboot --init >/dev/null 2>&1
      wineserver -w
      touch "$prefix/.initialised"
    fi
  ) 9>"$prefix.lock"
fi
exec wine "$@"
