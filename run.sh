#!/usr/bin/env bash
# Builds Quillbox (Release) and starts it. Arguments go to the program: ./run.sh --dir ~/notes
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUILLBOX_TESTS=OFF >/dev/null
cmake --build build/release -j"$(jobs_for_build)"
exec build/release/src/quillbox "$@"
