#!/usr/bin/env bash
# Installs from Debian's packages whatever the build needs, and whatever each
# set named on the command line adds, when this machine lacks it. Installs
# nothing when all is there; otherwise says in one line what it installs and
# keeps apt's own output in build/install-packages.log. With --list, prints
# the names that the sets need on Debian release CODENAME, one a line, and
# installs nothing.
# Usage: install-packages.sh [--list CODENAME] [SET...]
set -euo pipefail

release=
listing=false
if [ "${1:-}" = --list ]; then
    listing=true
    release=${2:?"install-packages.sh: --list needs a Debian release's code name"}
    shift 2
fi
[ -n "$release" ] || release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")

# Liberation 2, the fonts every caption is drawn in: Debian 12's
# fonts-liberation is still the older 1.x, from Debian 13 on it is 2.x and
# fonts-liberation2 only a transitional package.
case $release in
bookworm) liberation=fonts-liberation2 ;;
*) liberation=fonts-liberation ;;
esac

# Every build compiles through ccache (scripts/ccache-env.sh).
packages=(cmake g++ make ccache qt6-base-dev qt6-svg-dev qt6-translations-l10n "$liberation" fontconfig)
for set in "$@"; do
    case $set in
    headless)
        # What the program's advice on a machine without a display runs.
        packages+=(xvfb xauth)
        ;;
    bench)
        # The bench's own X server, and callgrind to count instructions.
        packages+=(xvfb xauth valgrind)
        ;;
    package)
        # Making the Debian package: CPack finds the program's library
        # dependencies with file and dpkg-shlibdeps.
        packages+=(dpkg-dev file)
        ;;
    test)
        packages+=(xvfb xauth xdotool x11-utils xclip imagemagick)
        # A screen reader's view: AT-SPI on a private D-Bus session.
        packages+=(dbus at-spi2-core python3-gi gir1.2-atspi-2.0)
        # Making the Debian package and checking it as a desktop and Debian would.
        packages+=(dpkg-dev file desktop-file-utils appstream lintian)
        ;;
    windows)
        # Cross-building for Windows from Debian's Qt source, packing the
        # installers (NSIS, and wixl for the MSI, with msitools and lnkinfo
        # to read it and its shortcut back), and trying them under Wine on a
        # private X server.
        packages+=(g++-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev-tools ninja-build nsis dpkg-dev)
        packages+=(wixl msitools liblnk-utils)
        packages+=(wine wine64 xvfb xauth xdotool xclip imagemagick unzip)
        ;;
    web)
        # Building for the browser with Debian's emscripten from Debian's Qt
        # source, cutting the window's font down, and trying the page in
        # Debian's Chromium and Firefox (Firefox on a private X server, where
        # it has WebGL). npm comes with a Node.js that is not Debian's.
        packages+=(emscripten qt6-base-dev-tools ninja-build dpkg-dev fonttools brotli unzip)
        packages+=(nodejs chromium firefox-esr xvfb xauth imagemagick)
        # The Linux window the page is compared with is played as on Linux.
        packages+=(xdotool xclip)
        # The page read through AT-SPI, as a screen reader reads the browser.
        packages+=(dbus at-spi2-core python3-gi gir1.2-atspi-2.0)
        command -v npm >/dev/null || packages+=(npm)
        ;;
    *)
        echo "install-packages.sh: there is no package set named '$set'" >&2
        exit 2
        ;;
    esac
done

if $listing; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
    # Any password question comes now, not hidden in the log.
    sudo -v
fi
log=$(cd "$(dirname "$0")/.." && pwd)/build/install-packages.log
mkdir -p "$(dirname "$log")"
echo "Installing from Debian: ${missing[*]} (apt's output: $log)"
# env, not a plain assignment: sudo drops the caller's variables. Another
# apt at work on the machine (an unattended upgrade, a second script) is
# waited for instead of failing at its lock.
wait_for_lock=(-o DPkg::Lock::Timeout=600)
if ! { "${sudo[@]}" apt-get "${wait_for_lock[@]}" update \
        && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get "${wait_for_lock[@]}" install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "Installing failed; apt's whole output is in $log" >&2
    exit 1
fi
