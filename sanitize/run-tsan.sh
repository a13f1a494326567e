#!/usr/bin/env bash
# Builds varn and travo with ThreadSanitizer in BUILD_DIR and runs each with eight threads over a directory that
# holds the test structures several times. Fails on any ThreadSanitizer report, and when the results differ from
# those of a run on one thread.   Usage: sanitize/run-tsan.sh BUILD_DIR
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$1"
cmake -S "$source_dir" -B "$build_dir" -DVARN_TSAN=ON -DVARN_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    >"$build_dir.configure.log" 2>&1 || { cat "$build_dir.configure.log"; exit 1; }
cmake --build "$build_dir" -j"$(nproc)" --target varn travo >"$build_dir.build.log" 2>&1 ||
    { tail -50 "$build_dir.build.log"; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/in"
for copy in 1 2 3 4; do
    for pdb in "$source_dir"/tests/data/*.pdb; do cp "$pdb" "$work/in/$copy-$(basename "$pdb")"; done
done
export TSAN_OPTIONS="exitcode=66 ${TSAN_OPTIONS:-}"
for program in varn travo; do
    for threads in 1 8; do
        out="$work/$program$threads"
        mkdir "$out"
        status=0
        "$build_dir/$program" -e "$source_dir/data/maps/$program/" "$work/in/" "$out/" "$threads" \
            >"$out.stdout" 2>"$out.stderr" || status=$?
        # Some test structures cannot be read on purpose: those files fail, and the run with them (status 3).
        if { [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; } || grep -q ThreadSanitizer "$out.stderr"; then
            echo "$program on $threads threads: exit status $status"
            cat "$out.stderr"
            exit 1
        fi
    done
    # The report is appended in the order the files finish, so only the structures are compared.
    diff -r -x alpha-sheets.txt "$work/${program}1" "$work/${program}8"
done
echo "$(ls "$work/in" | wc -l) files on 8 threads with varn and travo: no ThreadSanitizer report, results as on one thread"
