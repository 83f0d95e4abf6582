#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program's start and end, watched from outside under Xvfb beside a
# bare Qt window (bench/bare_window.cpp): time from the process's start to its
# first mapped window, with the base skin's MIDI tune and with no tune; how
# soon the music is heard after the window appears; how soon the window goes
# and the process ends after a window manager's close; peak memory; threads.
# Each figure is the median of the runs; the runs of the three programs take
# turns, so that a busy machine weighs on all of them alike.
#
# Usage: bench/startup.sh [--runs N] [BUILD_DIR]    (default 15 runs, build/)
# Needs xvfb-run (or a DISPLAY to use) and the project built.
set -euo pipefail

runs=15
build=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    -h|--help) sed -n '3,12p' "$0"; exit 0 ;;
    *) build="$1"; shift ;;
  esac
done
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${build:-$here/../build}" && pwd)"

if [ -z "${DISPLAY:-}" ]; then
  # A black root (-br): a window shows black until it has painted.
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -br" "$0" --runs "$runs" "$build"
fi

probe="$build/bench/startup_probe"
bare="$build/bench/bare_window"
for f in "$probe" "$bare" "$build/app/kelvorn"; do
  [ -x "$f" ] || { echo "startup.sh: $f is missing; build the project first" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Two program folders: the shipped skins (the base skin plays "Audio.mid"),
# and the same without the base skin's tune.
mkdir -p "$work/tune" "$work/notune"
cp -r "$build/app/kelvorn" "$build/app/libkelvorn_net.so" "$build/app/Skins" "$work/tune/"
cp -r "$build/app/kelvorn" "$build/app/libkelvorn_net.so" "$build/app/Skins" "$work/notune/"
rm -f "$work/notune/Skins/base/Audio."*

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}"
# SDL's disk driver writes what is mixed to a file in real time: the first
# sound in it is the music starting.
export SDL_AUDIODRIVER=disk

run_game() {  # folder, output file
  local dir="$1" out="$2"
  rm -f "$dir/Kelvorn.ini" "$dir/audio.raw"
  (cd "$dir" && SDL_DISKAUDIOFILE="$dir/audio.raw" "$probe" --disk "$dir/audio.raw" -- ./kelvorn) >>"$out" 2>/dev/null
}

for ((r = 0; r < runs; r++)); do
  "$probe" -- "$bare" >>"$work/bare.txt" 2>/dev/null
  run_game "$work/tune" "$work/tune.txt"
  run_game "$work/notune" "$work/notune.txt"
done

# The median of one key over the runs of one program.
median() {  # file key
  sed -n "s/.*\\b$2=\\([0-9.]*\\).*/\\1/p" "$1" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

b_map=$(median "$work/bare.txt" map);   t_map=$(median "$work/tune.txt" map);   n_map=$(median "$work/notune.txt" map)
b_paint=$(median "$work/bare.txt" paint); t_paint=$(median "$work/tune.txt" paint); n_paint=$(median "$work/notune.txt" paint)
b_gone=$(median "$work/bare.txt" gone); t_gone=$(median "$work/tune.txt" gone); n_gone=$(median "$work/notune.txt" gone)
b_exit=$(median "$work/bare.txt" exit); t_exit=$(median "$work/tune.txt" exit); n_exit=$(median "$work/notune.txt" exit)
b_peak=$(median "$work/bare.txt" peak_kib); t_peak=$(median "$work/tune.txt" peak_kib); n_peak=$(median "$work/notune.txt" peak_kib)
b_thr=$(median "$work/bare.txt" threads); t_thr=$(median "$work/tune.txt" threads); n_thr=$(median "$work/notune.txt" threads)
t_music=$(median "$work/tune.txt" music)
heard=$(grep -c 'music=[0-9]' "$work/tune.txt" || true)

echo "Start-up and shut-down, median of $runs runs (bare window / game)"
printf '%-38s %10s %10s %8s   %s\n' "" "bare" "game" "ratio" "goal"
printf '%-38s %10s %10s %8s   %s\n' "first window mapped, base tune (ms)" "$b_map" "$t_map" "$(ratio "$t_map" "$b_map")" "<= 1.25x"
printf '%-38s %10s %10s %8s   %s\n' "first window mapped, no tune (ms)" "$b_map" "$n_map" "$(ratio "$n_map" "$b_map")" "<= 1.25x"
frame_goal=$(awk -v m="$b_map" 'BEGIN { if (m == "-") print "-"; else printf "%.1f", m * 1.25 + 16.7 }')
printf '%-38s %10s %10s %8s   %s\n' "first frame painted, base tune (ms)" "$b_paint" "$t_paint" "$(ratio "$t_paint" "$b_paint")" "<= $frame_goal ms (the map goal plus a frame)"
printf '%-38s %10s %10s %8s   %s\n' "first frame painted, no tune (ms)" "$b_paint" "$n_paint" "$(ratio "$n_paint" "$b_paint")" "<= $frame_goal ms"
printf '%-38s %10s %10s %8s   %s\n' "music heard after the window (ms)" "-" "$t_music" "" "<= 300 ms ($heard of $runs runs heard it)"
printf '%-38s %10s %10s %8s   %s\n' "window gone after close, tune (ms)" "$b_gone" "$t_gone" "" "at once"
printf '%-38s %10s %10s %8s   %s\n' "window gone after close, no tune (ms)" "$b_gone" "$n_gone" "" "at once"
printf '%-38s %10s %10s %8s   %s\n' "process ended after close, tune (ms)" "$b_exit" "$t_exit" "" "<= 100 ms"
printf '%-38s %10s %10s %8s   %s\n' "process ended after close, no tune (ms)" "$b_exit" "$n_exit" "" "<= 100 ms"
printf '%-38s %10s %10s %8s   %s\n' "peak memory, base tune (MiB)" "$(mib "$b_peak")" "$(mib "$t_peak")" "$(ratio "$t_peak" "$b_peak")" "<= 1.6x"
printf '%-38s %10s %10s %8s   %s\n' "peak memory, no tune (MiB)" "$(mib "$b_peak")" "$(mib "$n_peak")" "$(ratio "$n_peak" "$b_peak")" ""
printf '%-38s %10s %10s %8s   %s\n' "threads, settled, base tune" "$b_thr" "$t_thr" "" ""
printf '%-38s %10s %10s %8s   %s\n' "threads, settled, no tune" "$b_thr" "$n_thr" "" ""
