#!/usr/bin/env bash
# Installs from Debian's packages whatever building and testing needs and is missing: the compiler, CMake,
# OpenMP and GoogleTest, util-linux's setpriv (run as root, the permission tests drop to the user nobody), clang
# with libFuzzer, the sanitizer runtimes and OpenMP for the fuzz test, and a headless PyMOL that runs the PyMOL
# scripts. Does nothing when all of it is there, so it is safe to run before every test run.
set -euo pipefail
packages=(g++ cmake libgtest-dev util-linux clang libclang-rt-14-dev libomp-dev python3-pymol)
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
