#!/usr/bin/env bash
# Runs the tests once more as an ordinary user, when run as root. Root writes
# into any folder and over any file whatever its mode, so the tests of a
# protected folder or file skip under root; CI runs as root, and this is where
# those cases run there.
#
# The checkout may lie where nobody else may look (under /root), so the user
# gets copies of its own, in a fresh folder that it owns: the sources, and the
# release build that scripts/test.sh has just made. A build folder holds
# absolute paths: ctest's files are rewritten to the copies, and the test
# programs are told where the copies are (tests/percorso_compilato.h). With no
# release build of these sources at hand, the user builds one, without the
# benchmarks, which no test runs.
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
mkdir "$lavoro/sorgenti" "$lavoro/build" "$lavoro/casa" "$lavoro/tmp" "$lavoro/run"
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

build="$sorgenti/build/release"
if [ -f "$build/CTestTestfile.cmake" ] && [ -f "$build/CMakeCache.txt" ] \
  && grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$sorgenti" "$build/CMakeCache.txt"; then
  echo "== the release build's tests, from a copy, as the ordinary user $utente"
  # The objects stay behind: no test reads them.
  tar -C "$build" --exclude='*.o' -cf - . | tar -C "$lavoro/build" -xf -
  # ctest's own files, the install scripts and the test lists are text: the
  # build's prefix first, since it lies inside the sources.
  export VECCHIO_BUILD="$build" NUOVO_BUILD="$lavoro/build" VECCHIE_SORGENTI="$sorgenti" NUOVE_SORGENTI="$lavoro/sorgenti"
  grep -rlIF --null "$sorgenti" "$lavoro/build" | xargs -0 -r perl -pi -e \
    's/\Q$ENV{VECCHIO_BUILD}\E/$ENV{NUOVO_BUILD}/g; s/\Q$ENV{VECCHIE_SORGENTI}\E/$ENV{NUOVE_SORGENTI}/g'
  # The graphs' module is found beside the program that loads it before the
  # path the build wrote into the program: the window tests get a copy.
  find "$lavoro/build/src/app" -maxdepth 1 -name '*.so' -exec cp -p {} "$lavoro/build/tests/app/" \;
  chown -R "$utente:$gruppo" "$lavoro"
  come_utente env TARVELO_PROVE_BUILD_ORIGINALI="$build" TARVELO_PROVE_BUILD_COPIA="$lavoro/build" \
    TARVELO_PROVE_SORGENTI_ORIGINALI="$sorgenti" TARVELO_PROVE_SORGENTI_COPIA="$lavoro/sorgenti" \
    ctest --test-dir "$lavoro/build" --output-on-failure -j "$jobs"
else
  echo "== release build as the ordinary user $utente"
  come_utente cmake -S "$lavoro/sorgenti" -B "$lavoro/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTARVELO_BUILD_BENCH=OFF >/dev/null
  come_utente cmake --build "$lavoro/build" -j "$jobs"
  come_utente ctest --test-dir "$lavoro/build" --output-on-failure -j "$jobs"
fi
echo "== tests as an ordinary user: $((SECONDS - inizio)) s"
