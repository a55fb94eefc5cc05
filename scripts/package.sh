#!/usr/bin/env bash
# Builds Tarvelo's Debian package: a release build of its own in
# build/package, with Debian's hardening flags and installed under /usr, then
# cpack; the package, tarvelo_VERSION_ARCH.deb, is written beside this
# checkout's README. Install it with: sudo apt-get install ./tarvelo_*.deb
set -euo pipefail
# The package's folders and files take their modes from the umask where no
# install rule sets them: 022, as Debian wants them, whatever the caller's.
umask 022
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
cartella=build/package
# The flags Debian builds its own packages with (reproducibility, and every
# hardening: bindnow too); the release type's optimisation comes after them
# and wins.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$cartella" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTARVELO_BUILD_TESTS=OFF -DTARVELO_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$cartella" -j "$jobs"

rm -f "$cartella"/tarvelo_*.deb
(cd "$cartella" && cpack --config CPackConfig.cmake)
pacchetto=$(ls "$cartella"/tarvelo_*.deb)
cp "$pacchetto" .
echo "== $(basename "$pacchetto"): install it with  sudo apt-get install ./$(basename "$pacchetto")"
