#!/usr/bin/env bash
# Installs BUILD_DIR into a temporary prefix and classifies EXAMPLE with the installed programs (varn and travo) and
# their installed default maps, so that a missing install rule fails.   Usage: tests/installed-run.sh BUILD_DIR DATADIR EXAMPLE
set -euo pipefail
build_dir="$1"
data_dir="$2"
example="$3"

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
