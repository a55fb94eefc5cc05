#!/usr/bin/env bash
# Installs everything Tarvelo needs to build, test and benchmark, from Debian's packages only.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools
  libgtest-dev googletest libbenchmark-dev
  fonts-liberation
  locales
  time hyperfine
  appstream desktop-file-utils shared-mime-info libxml2-utils groff-base
  # an X server with software drawing, for the lesson's processor-time benchmark
  xvfb xauth
  # the Debian package (scripts/package.sh) and its checks: dpkg-shlibdeps
  # works out its dependencies, file finds its binaries for it, lintian checks it
  dpkg-dev file lintian
  # useradd and setpriv: the tests as an ordinary user (scripts/test-unprivileged.sh)
  passwd util-linux
)

# An Italian locale, so that the decimal comma of the user's locale can be tested.
ensure_italian_locale() {
  locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$' && return 0
  local sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  ensure_italian_locale
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
ensure_italian_locale
