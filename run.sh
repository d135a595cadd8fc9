#!/usr/bin/env bash
# Builds (installing what is missing on Debian), installs the main program and the launcher side by side into
# build/install/bin and starts the launcher there.
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh build
cmake --install build --prefix build/install >/dev/null
bin="$(pwd -P)/build/install/bin"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: run it under a virtual one with  xvfb-run -a ./run.sh" >&2
    exit 1
fi

# True while a program the launcher started from the folder still runs.
started_program_runs() {
    local cmdline
    for cmdline in /proc/[0-9]*/cmdline; do
        # A process may end between the listing and the read; its file is then gone.
        case "$({ tr '\0' ' ' <"$cmdline"; } 2>/dev/null)" in
        "$bin/program.zavo "* | "$bin/instaluj.rv3381 "*) return 0 ;;
        esac
    done
    return 1
}

"$bin/launcher"
# The launcher ends as soon as it has started the main program or the installer; waiting for that one too keeps a
# display made by xvfb-run alive while it is used.
while started_program_runs; do
    sleep 1
done
