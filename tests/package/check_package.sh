#!/usr/bin/env bash
# Makes the Debian package from a built tree with CPack, validates it, lists
# and checks what it holds, and starts the program from an extracted copy on
# a private X server.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail

build=$1
source "$(dirname "$0")/../../scripts/support.sh"
# What the pupil must see, from the one table every test reads.
eval "$(python3 "$(dirname "$0")/../expected.py")"

pass() { echo "ok:   $*"; }
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack made no package"
    exit 1
fi
deb=$(ls "$work"/package/diodes_*_"$(dpkg --print-architecture)".deb)
echo "package: $(basename "$deb")"
root=$work/root
dpkg-deb -x "$deb" "$root"

# Control fields, and every dependency a package that Debian has.
field() { dpkg-deb --field "$deb" "$1"; }
check "package name diodes" test "$(field Package)" = diodes
check "section education" test "$(field Section)" = education
check "priority optional" test "$(field Priority)" = optional
check "a maintainer with an address" grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' <<<"$(field Maintainer)"
check "a synopsis and a long description" test "$(field Description | wc -l)" -gt 3
depends=$(field Depends)
echo "Depends: $depends"
depends_on() { grep -Eq "(^|, |\| )$1( |,|$)" <<<"$depends"; }
# The package that holds file $1 on this system.
owner() { dpkg -S "$1" 2>/dev/null | head -n1 | cut -d: -f1; }
# Qt's libraries by the packages that hold them on this release, as
# dpkg-shlibdeps names them: Debian 13 calls libqt6core6 libqt6core6t64.
linked=$(objdump -p "$root/usr/bin/diodes" | awk '$1 == "NEEDED" {print $2}')
for library in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
    if ! grep -qx "$library" <<<"$linked"; then
        fail "the program links $library"
        continue
    fi
    package=$(owner "*/$library")
    check "depends on $package, which holds $library here" depends_on "$package"
done
# The captions' font, by the package that holds it here: fonts-liberation2
# on Debian 12, fonts-liberation from Debian 13 on.
serif=$(fc-match -f '%{file}' 'Liberation Serif:style=Regular')
package=$(owner "$serif")
if [ "$(fc-match -f '%{family[0]}' 'Liberation Serif')" = 'Liberation Serif' ] && [ -n "$package" ]; then
    check "depends on $package, which holds Liberation Serif here" depends_on "$package"
else
    fail "Liberation Serif comes from a Debian package here (fc-match finds $serif)"
fi
# The pictures are PNGs in the program: no SVG library or plugin.
check "depends on no SVG library" bash -c '! grep -qi svg <<<"$0"' "$depends"
# One of the alternatives $@ (each "name (version)") is a package that this
# Debian has installed.
known_package() {
    local alternative
    for alternative in "$@"; do
        dpkg-query -W "${alternative%% *}" >/dev/null 2>&1 && return 0
    done
    return 1
}
while IFS='|' read -r -a alternatives; do
    alternatives=("${alternatives[@]# }")
    alternatives=("${alternatives[@]% }")
    check "dependency ${alternatives[*]} is a Debian package" known_package "${alternatives[@]}"
done < <(sed 's/, /\n/g' <<<"$depends")

# Exactly these files, where a desktop looks for them.
expected=(
    usr/bin/diodes
    usr/share/applications/example.diodi.diodes.desktop
    usr/share/metainfo/example.diodi.diodes.metainfo.xml
    usr/share/man/man1/diodes.1.gz
    usr/share/doc/diodes/copyright
    usr/share/doc/diodes/changelog.gz
    usr/share/lintian/overrides/diodes
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/diodes.png")
done
listed=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./||' | sort)
check "the package holds exactly the expected files" \
    diff <(printf '%s\n' "${expected[@]}" | sort) <(echo "$listed")
check "the program is executable" test -x "$root/usr/bin/diodes"
check "the program is stripped" bash -c "! file '$root/usr/bin/diodes' | grep -q 'not stripped'"
for size in "${sizes[@]}"; do
    check "the ${size}x$size icon is ${size}x$size pixels" \
        test "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x$size/apps/diodes.png")" = "${size}x$size"
done

# What a desktop and a software centre read.
desktop=$root/usr/share/applications/example.diodi.diodes.desktop
metainfo=$root/usr/share/metainfo/example.diodi.diodes.metainfo.xml
check "desktop-file-validate passes" desktop-file-validate "$desktop"
check "appstreamcli validate passes" appstreamcli validate --no-net "$metainfo"
check "appstreamcli validate-tree passes" appstreamcli validate-tree --no-net "$root"
check "the entry starts the installed program" grep -qx 'Exec=diodes' "$desktop"
check "the entry's icon is the installed one" grep -qx 'Icon=diodes' "$desktop"
check "the entry has a Bulgarian name" grep -qxF "Name[bg]=$expected_product" "$desktop"
check "the metadata launches the entry" \
    grep -q '<launchable type="desktop-id">example.diodi.diodes.desktop</launchable>' "$metainfo"
check "the metadata has a Bulgarian summary" grep -q '<summary xml:lang="bg">' "$metainfo"
check "the metadata has a Bulgarian description" grep -q '<p xml:lang="bg">' "$metainfo"
check "the metadata refers to a screenshot" grep -q '<screenshot type="default">' "$metainfo"
check "the metadata has a content rating" grep -q '<content_rating type="oars-1.1"/>' "$metainfo"

# The licence as Debian and a software centre read it: ours is the GPL,
# version 3 or later, whose text Debian keeps among its common licences.
copyright=$root/usr/share/doc/diodes/copyright
check "the copyright file is machine-readable" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
check "the program's files are under GPL-3+" \
    awk '/^Files: \*$/ {files = 1; next} files && /^License: / {licence = $2; exit} END {exit licence != "GPL-3+"}' "$copyright"
check "the licence points to Debian's copy of the GPL 3" grep -qF '/usr/share/common-licenses/GPL-3' "$copyright"
check "the metadata names the same licence" grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo"

echo "lintian:"
# Quiet down to its informational tags (the hardening of Debian's own
# builds among them); the pedantic ones are shown.
if lintian --fail-on error,warning,info --display-level '>=pedantic' "$deb" >"$work/lintian.log" 2>&1; then
    pass "lintian reports nothing down to information"
else
    fail "lintian reports an error, a warning or an information"
fi
grep -v 'root privileges' "$work/lintian.log" | sed 's/^/    /' || true

# The extracted program on its own X server, with nothing of the build around
# and only what a desktop session has: a display, a UTF-8 locale and a
# private runtime folder.
start_x_server
mkdir -m 700 "$work/runtime"
(cd "$work" && exec env -i DISPLAY="$display" HOME="$work" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$work/runtime" "$root/usr/bin/diodes") \
    >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name "$expected_caption" | head -n1 || true)
if [ -n "$window" ]; then
    pass "the extracted program shows its window"
    eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"
    check "the window is ${expected_window_size[0]} x ${expected_window_size[1]}" \
        test "${WIDTH}x$HEIGHT" = "${expected_window_size[0]}x${expected_window_size[1]}"
else
    fail "the extracted program shows no window"
    cat "$work/program.log"
fi
check "the program still runs" kill -0 "$program_pid"

if [ "$failures" -gt 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "the package is complete and its program starts"
