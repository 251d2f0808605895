#!/usr/bin/env bash
# The ABI baseline of the library's SONAME, kept in abi/<SONAME>.abi (abi/libfoundation.so.1.abi):
# made from the first release of that SONAME, and held for every release that keeps it. A minor
# release may add entries; no entry may change or go.
#
#   abi/abi.sh check     build the library from this checkout and abidiff it against its SONAME's
#                        baseline: passes when nothing changed or entries were only added (and
#                        shows them), fails on any other change
#   abi/abi.sh selftest  show that check fails when an entry changes (isOn() returning int) and
#                        passes, showing the addition, when an entry is added (Switch::isOff())
#   abi/abi.sh refresh   write the baseline of the SONAME from a fresh build: only for the first
#                        release of a new SONAME, after an incompatible change (docs/releasing.md)
#
# Needs abidw/abidiff (Debian: abigail-tools). The library is built with g++ and debug info, with
# source paths mapped away so the baseline holds no machine's paths; it is found by its SONAME,
# so no version is spelled here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${ABI_WORK_DIR:-$root/build/abi}

build() {  # build SOURCE_DIR BUILD_DIR: prints the built library's SONAME link
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DFOUNDATION_INSTALL=OFF \
    -DCMAKE_CXX_COMPILER=g++ "-DCMAKE_CXX_FLAGS=-fdebug-prefix-map=$1=." >/dev/null
  cmake --build "$2" >/dev/null
  local soname
  soname=$(readelf -d "$2/foundation/libfoundation.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [ -n "$soname" ] || { echo "abi.sh: $2/foundation/libfoundation.so has no SONAME" >&2; exit 1; }
  echo "$2/foundation/$soname"
}

baseline_of() {  # baseline_of LIBRARY: the baseline file of its SONAME
  echo "$root/abi/$(basename "$1").abi"
}

# compare SOURCE_DIR LIBRARY: abidiff against the baseline; passes on no change or additions only.
compare() {
  local baseline status=0
  baseline=$(baseline_of "$2")
  [ -f "$baseline" ] || { echo "no baseline for $(basename "$2"): abi/abi.sh refresh makes it"; return 1; }
  abidiff --headers-dir2 "$1/foundation/include/foundation" "$baseline" "$2" >"$work/abidiff.txt" ||
    status=$?
  cat "$work/abidiff.txt"
  if [ $status -eq 0 ]; then
    echo "abidiff: no change against the baseline of $(basename "$2")"
    return 0
  fi
  # 4: an ABI change that abidiff does not call incompatible. Additions only: every summary's
  # "Removed" and "Changed" counts are 0, and it has at least one summary line to say so.
  if [ $status -eq 4 ] && grep -q 'changes summary:' "$work/abidiff.txt" &&
    ! grep -E 'changes summary:' "$work/abidiff.txt" | grep -q -E '[1-9][0-9]* (Removed|Changed)'; then
    echo "abidiff: entries added to $(basename "$2"), nothing changed or removed: a minor release's change"
    return 0
  fi
  echo "abidiff: the ABI of $(basename "$2") changed against its baseline (abidiff status $status)"
  return 1
}

# changed_copy DIR: a copy of the checkout (but its build/ and .git) to change, for the self-test.
changed_copy() {
  rm -rf "$1" && mkdir -p "$1"
  tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$1" -xf -
}

mkdir -p "$work"
case "${1:-}" in
  check)
    library=$(build "$root" "$work/current")
    compare "$root" "$library"
    ;;
  selftest)
    changed=$work/changed-source
    changed_copy "$changed"
    sed -i 's/\[\[nodiscard\]\] bool isOn() const/[[nodiscard]] int isOn() const/' \
      "$changed/foundation/include/foundation/switch.h"
    sed -i 's/^bool Switch::isOn() const/int Switch::isOn() const/' "$changed/foundation/src/switch.cpp"
    library=$(build "$changed" "$work/changed")
    if compare "$changed" "$library" >"$work/changed.txt"; then
      echo "abi.sh check passed although isOn() returns int instead of bool"
      exit 1
    fi
    echo "abi.sh check fails on a changed entry, as it should:"
    grep -E 'changes summary|isOn' "$work/changed.txt" | head -4

    added=$work/added-source
    changed_copy "$added"
    sed -i 's/^  \[\[nodiscard\]\] bool isOn() const noexcept;/&\n  [[nodiscard]] bool isOff() const noexcept;/' \
      "$added/foundation/include/foundation/switch.h"
    printf '\nnamespace ulx::foundation {\nbool Switch::isOff() const noexcept { return !isOn(); }\n}\n' \
      >>"$added/foundation/src/switch.cpp"
    grep -q 'isOff' "$added/foundation/include/foundation/switch.h"
    library=$(build "$added" "$work/added")
    if ! compare "$added" "$library" >"$work/added.txt"; then
      cat "$work/added.txt"
      echo "abi.sh check failed on an added entry (Switch::isOff()), which a minor release may add"
      exit 1
    fi
    echo "abi.sh check passes an added entry, and shows it:"
    grep -E 'changes summary|isOff' "$work/added.txt" | head -4
    ;;
  refresh)
    library=$(build "$root" "$work/current")
    baseline=$(baseline_of "$library")
    abidw --no-show-locs --no-corpus-path --no-comp-dir-path --type-id-style hash \
      --headers-dir "$root/foundation/include/foundation" \
      --headers-dir "$work/current/foundation/include/foundation" \
      --drop-private-types --out-file "$baseline" "$library"
    echo "baseline written: $baseline"
    ;;
  *)
    sed -n '2,16p' "$0"
    exit 2
    ;;
esac
