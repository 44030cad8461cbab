#!/usr/bin/env bash
# Runs one Qt Test program built for the browser in Chromium and then in
# Firefox, as CTest's emulator: $1 is the program's .js file, the rest its
# arguments. Passes only when it passes in both.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec node "$here/qttest.mjs" "$@"
