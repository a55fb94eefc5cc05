#!/usr/bin/env bash
# The processor time of a lesson as a school's laptop would run it: the
# program's windows on an X server with software drawing (Xvfb, from
# scripts/setup.sh), 3 s to settle, then 20 s measured, for each combination
# of views. Percentages are of one core; memory is the resident set at the
# end.
#
#   bench/gui/cpu_lezione.sh [BUILD_DIR] [LESSON.tarvelo]
#
# Defaults: build/release and the example "Urto obliquo". The settings of the
# run (remembered views, window places) live in a fresh folder, so the
# desktop's own are neither read nor changed.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
lezione=${2:-data/esempi/urto-obliquo.tarvelo}
programma="$build/bench/gui/tarvelo_cpu_lezione"
[ -x "$programma" ] || { echo "build $programma first (cmake --build $build --target tarvelo_cpu_lezione)" >&2; exit 2; }

lavoro=$(mktemp -d)
xvfb=
pulisci() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$lavoro"
}
trap pulisci EXIT

# A display number of the server's own choosing, read back through a pipe.
exec 3> >(cat > "$lavoro/schermo")
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$lavoro/schermo" ] && break; sleep 0.1; done
[ -s "$lavoro/schermo" ] || { echo "Xvfb did not start" >&2; exit 1; }
schermo=":$(head -n1 "$lavoro/schermo")"

misura() {
  local nome=$1
  shift
  local riga
  # Each run starts from no remembered views.
  rm -rf "$lavoro/config" && mkdir "$lavoro/config"
  riga=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$schermo" QT_QPA_PLATFORM=xcb \
    HOME="$lavoro/casa" XDG_CONFIG_HOME="$lavoro/config" XDG_RUNTIME_DIR="$lavoro/run" \
    "$programma" "$@" "$lezione")
  printf '%-44s %s\n' "$nome" "$riga"
}
mkdir -p "$lavoro/casa" "$lavoro/config" "$lavoro/run"
chmod 0700 "$lavoro/run"

echo "lesson: $lezione; display $schermo (Xvfb, 1920x1080x24)"
misura "1x, picture only" --velocita 1
misura "1x, guides" --velocita 1 --guide
misura "1x, trails + graphs" --velocita 1 --scie --grafici
misura "1x, trails + values + readout + graphs" --velocita 1 --scie --valori --pannello --grafici
misura "1x, the same + momenta + energy bars" --velocita 1 --scie --valori --pannello --grafici --quantita
misura "4x, trails + graphs" --velocita 4 --scie --grafici
misura "4x, trails + values + readout + graphs" --velocita 4 --scie --valori --pannello --grafici
misura "4x, the same + momenta + energy bars" --velocita 4 --scie --valori --pannello --grafici --quantita
