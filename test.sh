#!/usr/bin/env bash
# Builds Quillbox with warnings as errors and the address and undefined-behaviour sanitizers, then
# runs every test through CTest on the offscreen platform. Arguments go to ctest: ./test.sh -R store
# Without arguments it also builds the Release program, as run.sh does, and drives it on a private X
# server under glibc's heap checks: memory faults inside Qt, which the sanitizers cannot see, abort
# the program there.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
ensure_locales en_US.UTF-8 de_DE.UTF-8
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQUILLBOX_WERROR=ON -DQUILLBOX_SANITIZE=ON >/dev/null
cmake --build build/test -j"$(jobs_for_build)"
(cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(jobs_for_build)" "$@")
[ $# -eq 0 ] || exit 0

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUILLBOX_TESTS=OFF -DQUILLBOX_WERROR=ON >/dev/null
cmake --build build/release -j"$(jobs_for_build)"
release_program="$PWD/build/release/src/quillbox"
for x11_test in build/test/tests/tst_x11*; do
    [ -f "$x11_test" ] && [ -x "$x11_test" ] || continue
    echo "$(basename "$x11_test") on the Release program with heap checks"
    QUILLBOX_PROGRAM="$release_program" MALLOC_CHECK_=3 MALLOC_PERTURB_=165 QT_QPA_PLATFORM=offscreen \
        LC_ALL=C.UTF-8 LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 "$x11_test"
done
