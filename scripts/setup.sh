#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root) and builds the program into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev zlib1g-dev libcups2-dev
  # Bar codes beyond Code 39 and PostNET; dmtx-utils reads Data Matrix back in the tests.
  libzint-dev dmtx-utils
  fonts-liberation fonts-dejavu-core
  xvfb xauth poppler-utils zbar-tools
  # Splitting large runs into slices (the recipe and its test).
  parallel qpdf
  desktop-file-utils appstream shared-mime-info man-db
  # The peer label designers' templates: the label products beyond the shipped ones.
  glabels-data
)
install_missing "${packages[@]}"

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j "$(nproc)"
