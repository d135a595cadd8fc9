#!/usr/bin/env bash
# Builds everything and runs every test headless; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

export QT_QPA_PLATFORM=offscreen

# The non-visual core also runs under AddressSanitizer and UndefinedBehaviorSanitizer.
tools/build.sh build-sanitize -DZAVO_SANITIZE=ON -DZAVO_SANITIZE_ONLY_CORE=ON
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"

tools/build.sh build
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
