#!/usr/bin/env bash
# Builds the Debian package build/package/quillbox_<version>_<arch>.deb (Release, without tests).
# Install it with: sudo apt install ./build/package/quillbox_*.deb
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DQUILLBOX_TESTS=OFF >/dev/null
cmake --build build/package -j"$(jobs_for_build)"
(cd build/package && cpack -G DEB -B "$PWD" >/dev/null)
ls build/package/quillbox_*.deb
