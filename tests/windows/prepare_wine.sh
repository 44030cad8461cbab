#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in, in $WINEPREFIX, without a
# question: WINEDLLOVERRIDES="mscoree,mshtml=" keeps Wine from offering to
# install Mono and Gecko.
set -euo pipefail
: "${WINEPREFIX:?}" "${WINEDLLOVERRIDES:?}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i
    wineserver -w
fi
# Windows has Times New Roman; Debian has Liberation Serif, made to its metrics.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /t REG_SZ /d 'Liberation Serif' /f
wineserver -w
