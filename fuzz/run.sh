#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each of them, all at once, for the given number of seconds.
# Usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]   (targets: pipeline maps arguments; default all)
# The corpus of each target grows in BUILD_DIR/corpus/TARGET across runs; a crashing input is saved as
# BUILD_DIR/crashes/TARGET-*, and the run then fails with the end of the target's log.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$1"
seconds="$2"
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(pipeline maps arguments)
compiler="${VARN_FUZZ_CXX:-$(command -v clang++-14 || command -v clang++)}"

cmake -S "$source_dir" -B "$build_dir" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVARN_FUZZ=ON -DVARN_TESTS=OFF >"$build_dir.configure.log" 2>&1 || { cat "$build_dir.configure.log"; exit 1; }
cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]/#/fuzz_}" >"$build_dir.build.log" 2>&1 ||
    { tail -50 "$build_dir.build.log"; exit 1; }

# Seeds from the repository's own data: the test structures under each flag set and stage choice, the map pairs,
# command lines.
seeds="$build_dir/seeds"
rm -rf "$seeds"
mkdir -p "$seeds/pipeline" "$seeds/maps" "$seeds/arguments" "$build_dir/crashes"
# The first byte picks a flag set (byte mod 6) and the stages in place of the default ones (byte / 6); steps of 7
# vary both.
choice=0
for pdb in "$source_dir"/tests/data/*.pdb "$source_dir"/examples/*.pdb; do
    { printf "\\x$(printf %02x $choice)"; cat "$pdb"; } >"$seeds/pipeline/$(basename "$pdb")"
    choice=$(((choice + 7) % 256))
done
for mask in "$source_dir"/data/maps/varn/*.cmx; do
    { cat "$mask"; printf '\0'; cat "${mask%.cmx}.wts"; } >"$seeds/maps/$(basename "${mask%.cmx}")"
done
n=0
for line in 'in.pdb 4' '-e maps/ in.pdb out/ 0x10' '--help -e' '--write-pymol -e . .. 010' '- x 1' \
    '-e a -e b x y 1' '../in ./out 2' '-e maps/varn/ --split-kinked-sses in.pdb out.pdb 99999999999'; do
    printf '%s' "$line" | tr ' ' '\0' >"$seeds/arguments/$((n++))"
done

status=0
for target in "${targets[@]}"; do
    mkdir -p "$build_dir/corpus/$target"
    "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build_dir/crashes/$target-" "$build_dir/corpus/$target" "$seeds/$target" \
        >"$build_dir/$target.log" 2>&1 &
    pids+=($!)
done
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build_dir/$target.log")
        echo "$target: ${runs:-?} runs in ${seconds} s, no failure"
    else
        echo "$target: FAILED, see $build_dir/$target.log and $build_dir/crashes/"
        tail -60 "$build_dir/$target.log"
        status=1
    fi
done
exit $status
