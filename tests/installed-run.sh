#!/usr/bin/env bash
# Builds varn and travo from SOURCE_DIR in BUILD_DIR with the tests off and GoogleTest out of reach, so that a build
# that needs it fails; installs them into a temporary prefix and classifies EXAMPLE with the installed programs and
# their installed default maps, so that a missing install rule fails.
# Usage: tests/installed-run.sh SOURCE_DIR BUILD_DIR DATADIR EXAMPLE
set -euo pipefail
source_dir="$1"
build_dir="$2"
data_dir="$3"
example="$4"

rm -rf "$build_dir"
cmake -S "$source_dir" -B "$build_dir" -DVARN_TESTS=OFF -DGTest_DIR=/nonexistent -DGTEST_ROOT=/nonexistent \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$build_dir.configure.log" 2>&1 || { cat "$build_dir.configure.log"; exit 1; }
cmake --build "$build_dir" -j"$(nproc)" >"$build_dir.build.log" 2>&1 || { tail -50 "$build_dir.build.log"; exit 1; }
for program in varn travo; do
    [ -x "$build_dir/$program" ] || { echo "The plain build made no $program"; exit 1; }
done
built="$(find "$build_dir" -name 'varn_*' -type f -perm -u+x)"
if [ -n "$built" ]; then
    echo "The plain build made test programs: $built"
    exit 1
fi

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >"$prefix/install.log" || { cat "$prefix/install.log"; exit 1; }

maps="$prefix/$data_dir/varn/maps"
[ -d "$maps/varn" ] || { echo "No map set installed in $maps/varn"; exit 1; }
stray="$(find "$maps" -type f ! -name '*.cmx' ! -name '*.wts' ! -name '*.msd')"
if [ -n "$stray" ]; then
    echo "Installed beside the maps: $stray"
    exit 1
fi

# Run from elsewhere, so that nothing is found through the working directory.
mkdir "$prefix/run"
cd "$prefix/run"
# Each program with its own map set: HELIX and TURN records, exit status 0 and nothing on standard error.
for program in varn travo; do
    status=0
    "$prefix/bin/$program" -e "$maps/$program/" "$example" "$prefix/run/$program.pdb" 1 >stdout 2>stderr || status=$?
    if [ "$status" -ne 0 ] || [ -s stderr ]; then
        echo "Installed $program: exit status $status"
        cat stderr
        exit 1
    fi
    for record in "HELIX " "TURN  "; do
        grep -q "^$record" "$program.pdb" || { echo "Installed $program wrote no $record record"; exit 1; }
    done
done
echo "Built without GoogleTest, installed and run: varn and travo"
