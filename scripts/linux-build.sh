#!/usr/bin/env bash
# Builds the Linux program's release build in build/: the one the test
# command tests, and the one the Windows and browser builds take their build
# tools and the Linux window to compare with from, so that it is made once
# for all three. Builds the targets named, or everything.
# Usage: linux-build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache-env.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build build -j"$(nproc)" "${targets[@]}"
