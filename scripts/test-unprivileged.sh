#!/usr/bin/env bash
# Runs the tests once more as an ordinary user, when run as root. Root writes
# into any folder and over any file whatever its mode, so the tests of a
# protected folder or file skip under root; CI runs as root, and this is where
# those cases run there.
#
# The user gets a release build of its own, from a copy of the sources in a
# fresh folder that it owns: a build folder holds absolute paths, and the
# checkout may lie where nobody else may look (under /root). The benchmarks,
# which no test runs, are left out of that build.
#
# Not run as root, it does nothing more: ./scripts/test.sh has already run the
# tests as an ordinary user.
set -euo pipefail
cd "$(dirname "$0")/.."
sorgenti=$(pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "== tests as an ordinary user: already done by scripts/test.sh, run as $(id -un)"
  exit 0
fi

bash scripts/setup.sh

inizio=$SECONDS
utente=tarvelo-prove
jobs=$(nproc 2>/dev/null || echo 2)

# A system user with no home and no login, made for this run and removed after
# it; one that is already there (from a run that was killed) is used as it is.
creato=false
lavoro=
pulisci() {
  [ -z "$lavoro" ] || rm -rf "$lavoro"
  if $creato; then
    userdel "$utente" 2>/dev/null || true
  fi
}
trap pulisci EXIT
if ! id -u "$utente" >/dev/null 2>&1; then
  useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$utente"
  creato=true
fi
gruppo=$(id -g "$utente")

base=/var/tmp
[ -d "$base" ] || base=/tmp
lavoro=$(mktemp -d -p "$base" tarvelo-prove.XXXXXX)

# The sources as they are in the checkout, committed or not, without the
# builds and the repository's history.
mkdir "$lavoro/sorgenti" "$lavoro/casa" "$lavoro/tmp" "$lavoro/run"
tar -C "$sorgenti" --exclude=./.git --exclude='./build*' --exclude=./.cache -cf - . | tar -C "$lavoro/sorgenti" -xf -
chmod 0700 "$lavoro/run"
chown -R "$utente:$gruppo" "$lavoro"

# Only what the build and the tests need from the caller's environment; the
# user's own home, temporary and runtime folders.
come_utente() {
  setpriv --reuid="$utente" --regid="$gruppo" --init-groups -- \
    env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME="$lavoro/casa" TMPDIR="$lavoro/tmp" XDG_RUNTIME_DIR="$lavoro/run" \
    QT_QPA_PLATFORM=offscreen "$@"
}

echo "== release build as the ordinary user $utente"
come_utente cmake -S "$lavoro/sorgenti" -B "$lavoro/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTARVELO_BUILD_BENCH=OFF >/dev/null
come_utente cmake --build "$lavoro/build" -j "$jobs"
come_utente ctest --test-dir "$lavoro/build" --output-on-failure -j "$jobs"
echo "== tests as an ordinary user: $((SECONDS - inizio)) s"
