#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root) and builds the program into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

# One list a line; '#' starts a comment.
packageList() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$@"; }
mapfile -t packages < <(packageList scripts/packages-build.txt scripts/packages-test.txt)
install_missing "${packages[@]}"

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j "$(nproc)"
