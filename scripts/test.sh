#!/usr/bin/env bash
# Builds the program and every test, and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
