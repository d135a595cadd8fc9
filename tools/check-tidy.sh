#!/usr/bin/env bash
# Fails when clang-tidy, as .clang-tidy configures it, finds anything in a project source. Runs over the build tree
# given as $1 (build/ by default), which must have been built, since the sources are checked with its compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."

dir="${1:-build}"
database="$dir/compile_commands.json"
if [ ! -f "$database" ]; then
    echo "No $database: build that tree first (tools/build.sh $dir)." >&2
    exit 1
fi

# The tracked sources the build compiles; what moc and rcc generate lives in the build tree and is left out.
mapfile -t sources < <(comm -12 \
    <(git ls-files -z '*.cpp' | xargs -0 realpath | sort -u) \
    <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" | xargs -d '\n' realpath -m | sort -u))
if ((${#sources[@]} == 0)); then
    echo "No project source in $database." >&2
    exit 1
fi

echo "clang-tidy: checking ${#sources[@]} sources"
# One source to a process, as many at once as there are cores. A process prints its findings whole, only when it
# has any, and then fails, which fails the run; clang-tidy's count of the compiler's warnings it hid is dropped.
tidy_one()
{
    local output
    if ! output="$(clang-tidy -p "$dir" --quiet "$1" 2>&1)"; then
        printf '%s\n' "$output" | grep -v ' warnings\? generated\.$' || true
        return 1
    fi
}
export -f tidy_one
export dir
if ! printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'tidy_one "$1"' tidy_one; then
    echo "clang-tidy found the problems above." >&2
    exit 1
fi
echo "clang-tidy: no findings"
