#!/usr/bin/env bash
# Builds everything and runs every test headless; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

export QT_QPA_PLATFORM=offscreen

tools/setup.sh
tools/check-format.sh

# Every test also runs under AddressSanitizer and UndefinedBehaviorSanitizer.
tools/build.sh build-sanitize -DZAVO_SANITIZE=ON
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"

tools/build.sh build
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# Static analysis over every source, with the compile commands of the tree just built.
tools/check-tidy.sh build
