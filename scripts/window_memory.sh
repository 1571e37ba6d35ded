#!/usr/bin/env bash
# Resident memory of the game's menu in a window against a bare SDL window
# (bench/floor/floor_window), each read after some seconds on its own virtual
# display, with SDL's dummy sound device:
#
#     scripts/window_memory.sh [BUILD_DIR] [SECONDS]
#
# BUILD_DIR defaults to build/release, SECONDS to 5. Needs xvfb-run. Set
# SDL_AUDIODRIVER to a driver that does not exist to measure without sound.
# The virtual display's graphics driver is Mesa's llvmpipe, so the game draws
# in software there; the bare window is read both with SDL's default renderer
# (llvmpipe GL) and with SDL's software renderer, for a like-for-like figure.
set -euo pipefail

build=${1:-build/release}
seconds=${2:-5}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Prints "VmRSS kB" of the command, read after the given seconds.
resident_kb() {
  xvfb-run -a -s '-screen 0 800x1100x24' bash -c '
    seconds=$1; shift
    "$@" >/dev/null 2>&1 & pid=$!
    sleep "$seconds"
    awk "/^VmRSS/ { print \$2 }" "/proc/$pid/status"
    kill "$pid"; wait "$pid" 2>/dev/null || true' _ "$seconds" "$@"
}

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
game=$(resident_kb "$build/spindrop" --seconds $((seconds + 5)) --data-dir "$data")
bare=$(resident_kb "$build/floor_window" $((seconds + 5)))
soft=$(resident_kb env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
       "$build/floor_window" $((seconds + 5)))
awk -v game="$game" -v bare="$bare" -v soft="$soft" 'BEGIN {
  printf "game %.1f MiB, bare window %.1f MiB, game - bare %.1f MiB\n",
         game / 1024, bare / 1024, (game - bare) / 1024
  printf "bare window drawn in software %.1f MiB, game - that %.1f MiB\n",
         soft / 1024, (game - soft) / 1024 }'
