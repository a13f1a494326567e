#!/usr/bin/env bash
# Installs from Debian's packages whatever building and testing needs and is missing: what the build needs
# (scripts/install-build-deps.sh), GoogleTest, util-linux's setpriv (run as root, the permission tests drop to the
# user nobody), clang with libFuzzer, the sanitizer runtimes and OpenMP for the fuzz test, and a headless PyMOL that
# runs the PyMOL scripts. Does nothing when all of it is there, so it is safe to run before every test run.
set -euo pipefail
exec "$(dirname "$0")/install-build-deps.sh" libgtest-dev util-linux clang libclang-rt-14-dev libomp-dev python3-pymol
