#!/usr/bin/env bash
# The ABI baseline of libfoundation.so.1 (release 1.0.0), kept in abi/libfoundation.so.1.abi.
#
#   abi/abi.sh check     build the library as released and abidiff it against the baseline
#   abi/abi.sh selftest  show that check fails when an entry changes (a changed return type)
#   abi/abi.sh refresh   rewrite the baseline from a fresh build; only for an intended change
#                        that comes with a new version (and, if incompatible, a new SONAME)
#
# Needs abidw/abidiff (Debian: abigail-tools). The library is built with g++ and debug info,
# with source paths mapped away so the baseline holds no machine's paths.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
baseline=$root/abi/libfoundation.so.1.abi
work=${ABI_WORK_DIR:-$root/build/abi}

build() {  # build SOURCE_DIR BUILD_DIR
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DFOUNDATION_INSTALL=OFF \
    -DCMAKE_CXX_COMPILER=g++ "-DCMAKE_CXX_FLAGS=-fdebug-prefix-map=$1=." >/dev/null
  cmake --build "$2" >/dev/null
}

compare() {  # compare SOURCE_DIR BUILD_DIR
  abidiff --headers-dir2 "$1/foundation/include/foundation" \
    "$baseline" "$2/foundation/libfoundation.so.1.0.0"
}

case "${1:-}" in
  check)
    build "$root" "$work/current"
    compare "$root" "$work/current"
    echo "abidiff: no change against the 1.0.0 baseline"
    ;;
  selftest)
    changed=$work/changed-source
    rm -rf "$changed" && mkdir -p "$changed"
    cp -r "$root/CMakeLists.txt" "$root/cmake" "$root/foundation" "$changed/"
    sed -i 's/\[\[nodiscard\]\] bool isOn() const/[[nodiscard]] int isOn() const/' \
      "$changed/foundation/include/foundation/switch.h"
    sed -i 's/^bool Switch::isOn() const/int Switch::isOn() const/' "$changed/foundation/src/switch.cpp"
    build "$changed" "$work/changed"
    if compare "$changed" "$work/changed" >"$work/changed.txt"; then
      echo "abidiff did not notice isOn() returning int instead of bool"
      exit 1
    fi
    echo "abidiff notices a changed entry, as it should:"
    sed -n '1,12p' "$work/changed.txt"
    ;;
  refresh)
    build "$root" "$work/current"
    abidw --no-show-locs --no-corpus-path --no-comp-dir-path --type-id-style hash \
      --headers-dir "$root/foundation/include/foundation" \
      --headers-dir "$work/current/foundation/include/foundation" \
      --drop-private-types --out-file "$baseline" "$work/current/foundation/libfoundation.so.1.0.0"
    echo "baseline rewritten: $baseline"
    ;;
  *)
    sed -n '2,10p' "$0"
    exit 2
    ;;
esac
