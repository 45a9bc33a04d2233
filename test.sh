#!/usr/bin/env bash
# Builds Quillbox with warnings as errors and the address and undefined-behaviour sanitizers, then
# runs every test through CTest on the offscreen platform. Arguments go to ctest: ./test.sh -R store
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
ensure_locales en_US.UTF-8 de_DE.UTF-8
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQUILLBOX_WERROR=ON -DQUILLBOX_SANITIZE=ON >/dev/null
cmake --build build/test -j"$(jobs_for_build)"
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(jobs_for_build)" "$@"
