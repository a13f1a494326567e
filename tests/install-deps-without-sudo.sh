#!/usr/bin/env bash
# scripts/install-build-deps.sh run by a user other than root where there is no sudo: it names the missing package
# and how to install it, and fails, instead of stopping at a missing sudo.   Usage: install-deps-without-sudo.sh SOURCE_DIR
set -euo pipefail
command -v dpkg-query >/dev/null || { echo "Not a Debian system: nothing to check"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
mkdir "$dir/bin"
# Only what the script needs on PATH, so that a sudo on this machine stays out of reach; the script is copied to
# where the user nobody can read it.
for tool in bash dpkg-query grep id; do ln -s "$(command -v "$tool")" "$dir/bin/"; done
cp "$1/scripts/install-build-deps.sh" "$dir/"
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
package=varn-no-such-package
status=0
message=$("${as_user[@]}" env PATH="$dir/bin" bash "$dir/install-build-deps.sh" "$package" 2>&1 >/dev/null) || status=$?
echo "status $status: $message"
[ "$status" -ne 0 ] && [[ $message == *"as root"*"apt-get install $package"* ]]
