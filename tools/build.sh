#!/usr/bin/env bash
# Sets up and builds into build/ (or the folder given as $1 with further CMake options after it).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
dir="${1:-build}"
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
