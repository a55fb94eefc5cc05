#!/usr/bin/env bash
# Sets up a fresh machine, builds Tarvelo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)" --target tarvelo
exec build/release/src/app/tarvelo
