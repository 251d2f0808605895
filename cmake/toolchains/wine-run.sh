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
WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install Mono or Gecko into a new prefix
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
# WINEPATH is the program's alone: wineboot, which loads Wine's own DLLs of both widths, must not
# find the target's (the 32-bit zlib1.dll beside i686 winpthread is no DLL for 64-bit user32.dll).
unset DISPLAY WAYLAND_DISPLAY WINEPATH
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
# A 32-bit program in a 64-bit prefix made without Wine's 32-bit part (Debian's wine32:i386) is
# not run at all, yet Wine exits 0 and, with no debug channel, prints nothing: a test would pass.
# The PE header's magic, 0x10b, marks a 32-bit image.
if [ -f "$1" ] && [ -d "$prefix/drive_c/windows/syswow64" ] &&
    [ ! -e "$prefix/drive_c/windows/syswow64/ntdll.dll" ]; then
  header=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  if [ "$(od -An -tx1 -j$((header + 24)) -N2 "$1" | tr -d ' ')" = 0b01 ]; then
    echo "wine-run.sh: $1 is a 32-bit program, which this Wine prefix cannot run: its" \
      "syswow64 has no 32-bit DLLs (install Wine's 32-bit part, then remove $prefix)" >&2
    exit 1
  fi
fi
WINEPATH=$winepath
export WINEPATH
exec wine "$@"
