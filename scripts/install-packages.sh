#!/usr/bin/env bash
# Installs from Debian's packages whatever the build (and, with "test", the
# test run) needs and this machine lacks. Installs nothing when all is there.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-liberation2 fontconfig)
if [ "${1:-}" = test ]; then
    packages+=(xvfb xauth xdotool x11-utils xclip imagemagick)
    # A screen reader's view: AT-SPI on a private D-Bus session.
    packages+=(dbus at-spi2-core python3-gi gir1.2-atspi-2.0)
    # Making the Debian package and checking it as a desktop and Debian would.
    packages+=(dpkg-dev file desktop-file-utils appstream lintian)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing from Debian: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
