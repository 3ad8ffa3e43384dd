# shellcheck shell=bash
# Shared by scripts/build, scripts/test and scripts/run (sourced, not run): installing what is missing,
# building both trees, installing dist/ and checking the programs. Run from the repository root.

ORV_PACKAGES_NATIVE=(g++ mingw-w64 binutils-mingw-w64-i686 cmake ninja-build googletest libgtest-dev libgmock-dev
  libbenchmark-dev python3 clang-format)
ORV_PACKAGES_RUN=(wine wine32:i386 wine64 fonts-wine fonts-liberation xvfb xdotool imagemagick pulseaudio
  pulseaudio-utils)
# DLLs that Windows itself ships; a program importing anything else (a MinGW runtime DLL above all) fails.
ORV_SYSTEM_DLLS="kernel32 user32 gdi32 shell32 comctl32 advapi32 winmm comdlg32 version msvcrt ole32 oleaut32
  shlwapi imm32 uxtheme winspool.drv ws2_32 wsock32 rpcrt4 msimg32 mpr secur32 crypt32 setupapi ntdll"

orv_log() { printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }

orv_installed() { dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q '^install ok installed$'; }

orv_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    orv_log "needs root to run: $*"
    return 1
  fi
}

# Installs the missing packages; does nothing (no apt-get update) when all are there.
orv_install() {
  local missing=() pkg
  export DEBIAN_FRONTEND=noninteractive
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    orv_log "adding the i386 architecture (for wine32)"
    orv_as_root dpkg --add-architecture i386
  fi
  for pkg in "${ORV_PACKAGES_NATIVE[@]}" "${ORV_PACKAGES_RUN[@]}"; do
    orv_installed "$pkg" || missing+=("$pkg")
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  orv_log "installing: ${missing[*]}"
  orv_as_root apt-get update -q
  orv_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# Configures the tree build/PRESET from its preset in CMakePresets.json (host or win), with Ninja; a tree
# made by another generator is made again.
orv_configure() {
  local preset=$1 dir=build/$1
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  cmake --preset "$preset" >/dev/null || return 1
}

orv_build_host() {
  orv_log "building the host tree build/host"
  orv_configure host || return 1
  cmake --build --preset host || return 1
}

# The programs take the help file and the artwork from the host tree: build that first.
orv_build_win() {
  orv_log "building the Windows tree build/win"
  orv_configure win || return 1
  cmake --build --preset win || return 1
  rm -rf dist
  cmake --install build/win --prefix dist >/dev/null || return 1
  mkdir -p dist
  orv_check_dist
}

# Every program of dist/ is a PE32 (i386) file that imports only DLLs that Windows itself ships.
orv_check_dist() {
  local exe dump dll lower bad=0 count=0
  shopt -s nullglob nocaseglob
  for exe in dist/*.exe dist/*.dll; do
    count=$((count + 1))
    dump=$(i686-w64-mingw32-objdump -p "$exe") || { orv_log "$exe: objdump failed"; bad=1; continue; }
    if ! grep -q 'file format pei-i386' <<<"$dump" || ! grep -Eq '^Magic[[:space:]]+010b' <<<"$dump"; then
      orv_log "$exe: not a PE32 (i386) program"
      bad=1
    fi
    while read -r dll; do
      lower=$(tr '[:upper:]' '[:lower:]' <<<"${dll%.[dD][lL][lL]}")
      if ! grep -qwF -- "$lower" <<<"$ORV_SYSTEM_DLLS"; then
        orv_log "$exe imports $dll, which Windows does not ship (static runtime missing?)"
        bad=1
      fi
    done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$dump")
  done
  shopt -u nullglob nocaseglob
  if [ "$bad" -ne 0 ]; then
    return 1
  fi
  orv_log "dist/: $count programs checked (PE32, system DLLs only)"
}

# Reads ctest's JUnit result (--output-junit FILE) and prints "PASSED FAILED SKIPPED". A test that ctest
# could not run (its program missing) is written as skipped there but is a failure; disabled tests and
# tests skipped on purpose (SKIP_RETURN_CODE, SKIP_REGULAR_EXPRESSION) count as skipped.
orv_junit_counts() {
  python3 - "$1" <<'PY'
import sys
import xml.etree.ElementTree as ET

suite = ET.parse(sys.argv[1]).getroot()
if suite.tag != "testsuite":
    sys.exit("not a ctest JUnit file")
total, failures = int(suite.get("tests", 0)), int(suite.get("failures", 0))
skipped = int(suite.get("skipped", 0)) + int(suite.get("disabled", 0))
not_run = 0
for case in suite.iter("testcase"):
    mark = case.find("skipped")
    if case.get("status") == "notrun" and mark is not None and not mark.get("message", "").startswith("SKIP_"):
        not_run += 1
print(total - failures - skipped, failures + not_run, skipped - not_run)
PY
}

# Sources that keep a layout of their own: the probe (its include order puts <windows.h> before the
# shell headers, and its switch tables stay one case a line).
ORV_FORMAT_SKIP='^tests/e2e/win/probe/'

# The C++ sources that clang-format checks: product and test code, not what the build generates (that
# lies under build/). Tracked and new files of a git checkout; a plain copy of the tree is searched.
orv_format_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.hpp' '*.cc' '*.c'
  else
    find . \( -path ./build -o -path ./dist -o -path ./.git \) -prune -o -type f \
      \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' -o -name '*.c' \) -print | sed 's|^\./||'
  fi | grep -Ev "$ORV_FORMAT_SKIP" | sort
}

# clang-format as a dry run (.clang-format at the root): names every file it would change; fails if any.
orv_format_check() {
  local sources bad count
  if ! command -v clang-format >/dev/null 2>&1; then
    orv_log "clang-format is missing (Debian package clang-format)"
    return 1
  fi
  sources=$(orv_format_sources)
  count=$(grep -c . <<<"$sources" || true)
  bad=$(grep . <<<"$sources" | xargs -r -d '\n' -P "$(nproc)" -n 8 sh -c \
    'for f; do [ ! -f "$f" ] || clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' _ | sort)
  if [ -n "$bad" ]; then
    orv_log "clang-format would change $(grep -c . <<<"$bad") of $count files (clang-format -i FILE fixes one):"
    sed 's/^/  /' <<<"$bad" >&2
    return 1
  fi
  orv_log "clang-format: $count files formatted"
}
