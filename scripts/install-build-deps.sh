#!/usr/bin/env bash
# Installs from Debian's packages what building varn and travo needs and is missing: the compiler, CMake with make,
# and OpenMP (libgomp), followed by any further packages named on the command line. Does nothing when all of them
# are there, so it is safe to run before every build. Installs as root, or through sudo for another user.
# Usage: scripts/install-build-deps.sh [PACKAGE]...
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
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages ${missing[*]}, and no sudo to install them: run this script as root, or install them" \
             "as root with apt-get install ${missing[*]}" >&2
        exit 1
    fi
    run_as_root=(sudo)
fi
echo "Installing ${missing[*]}"
# apt-get's own errors still reach standard error; this line says what they stopped.
"${run_as_root[@]}" apt-get update -qq || { echo "Could not install ${missing[*]}: apt-get update failed" >&2; exit 1; }
# sudo drops the caller's environment, so the variable is set on its far side.
"${run_as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    >/dev/null || { echo "Could not install ${missing[*]}: apt-get install failed" >&2; exit 1; }
