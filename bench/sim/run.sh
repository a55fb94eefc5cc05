#!/usr/bin/env bash
# The batch runner's benchmark: one hour of simulated time (720,000 body ticks,
# 36,000 rows) written to /dev/null, timed with hyperfine when it is installed
# and with /usr/bin/time -v for the peak memory; then a one-day run, to see
# that the memory stays flat however long the run. Then the breakdown of a
# body step.
#
#   bench/sim/run.sh [build directory, default build/release]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
cmake --build "$build" --target tarvelo-sim tarvelo_bench_sim >/dev/null
sim="$build/src/sim/tarvelo-sim"

echo "== tarvelo-sim --secondi 3600 > /dev/null"
if command -v hyperfine >/dev/null; then
  hyperfine --warmup 1 --runs 5 "$sim --secondi 3600"
fi
for secondi in 3600 86400; do
  /usr/bin/time -f "--secondi $secondi: %e s, peak RSS %M KiB" "$sim" --secondi "$secondi" >/dev/null
done

echo "== breakdown"
"$build/bench/sim/tarvelo_bench_sim"
