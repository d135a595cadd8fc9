#!/usr/bin/env bash
# Formats every tracked C++ source as .clang-format says; with --check it changes nothing and fails when a source is
# not formatted. Both the build's format target and tools/check-format.sh come here, so they see the same files.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
    --check) options=(--dry-run --Werror) ;;
    "") options=(-i) ;;
    *)
        echo "usage: $0 [--check]" >&2
        exit 2
        ;;
esac
git ls-files -z '*.cpp' '*.h' | xargs -0 "${CLANG_FORMAT:-clang-format}" "${options[@]}"
