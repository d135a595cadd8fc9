#!/usr/bin/env bash
# Fails when a tracked C++ source is not formatted as .clang-format says.
set -euo pipefail

exec "$(dirname "$0")/format.sh" --check
