#!/usr/bin/env bash
# Cuts a font down to the letters the program's windows show, listed in
# window/fonts-web-letters.txt, and keeps its hinting, so that letters fall
# on the same pixels as on Linux. For the window's own font and Qt's.
# Usage: cut-font.sh FONT CUT_FONT
set -euo pipefail
letters=$(<"$(dirname "$0")/../../window/fonts-web-letters.txt")
pyftsubset "$1" --output-file="$2" --unicodes="$letters" --layout-features='*' --name-IDs='*' --hinting
