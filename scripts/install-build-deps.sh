#!/usr/bin/env bash
# Installs from Debian's packages what building varn and travo needs and is missing: the compiler, CMake with make,
# and OpenMP (libgomp), followed by any further packages named on the command line. Does nothing when all of them
# are there, so it is safe to run before every build.   Usage: scripts/install-build-deps.sh [PACKAGE]...
set -euo pipefail
packages=(g++ cmake make libgomp1 "$@")
if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install ${packages[*]} (or their equivalents) yourself." >&2
    exit 0
fi
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
run_as_root=()
[ "$(id -u)" -eq 0 ] || run_as_root=(sudo)
echo "Installing ${missing[*]}"
"${run_as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
