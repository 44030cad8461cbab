#!/usr/bin/env bash
# scripts/qt-source.sh against an archive of our own, a folder holding two
# versions of a small qt6-base source package, with apt's whole configuration
# in a scratch root standing for the machine's: each version is fetched once
# and kept beside the other, from sources in one-line and in deb822 form, and
# the machine's sources and lists are left as they were, also when the fetch
# fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
qt_source=$here/../../scripts/qt-source.sh
source "$here/../../scripts/support.sh"

archive=$work/archive
mkdir -p "$archive" "$work/package"
for version in 1.0 2.0; do
    package=$work/package/qt6-base-$version
    mkdir -p "$package/debian/source"
    echo '3.0 (native)' >"$package/debian/source/format"
    printf 'Source: qt6-base\nMaintainer: Test <test@example.org>\n\nPackage: qt6-base-test\nArchitecture: all\nDescription: test\n' \
        >"$package/debian/control"
    printf 'qt6-base (%s) unstable; urgency=low\n\n  * Test.\n\n -- Test <test@example.org>  Mon, 14 Dec 2026 00:00:00 +0000\n' \
        "$version" >"$package/debian/changelog"
    (cd "$work/package" && dpkg-source -b "qt6-base-$version") >"$work/dpkg-source.log" 2>&1 ||
        { cat "$work/dpkg-source.log"; exit 1; }
done
mv "$work/package"/qt6-base_* "$archive/"
(cd "$archive" && dpkg-scansources . >Sources 2>/dev/null)

# The machine's apt: everything it reads and writes lies under $machine.
machine=$work/machine
export APT_CONFIG=$work/apt.conf
cat >"$APT_CONFIG" <<CONF
Dir::Etc "$machine/etc/apt/";
Dir::State "$machine/var/lib/apt/";
Dir::Cache "$machine/var/cache/apt/";
CONF
# Every file of the machine's apt with its size and content.
machine_state() {
    (cd "$machine" && find . -printf '%y %p %s\n' | sort && find . -type f -exec md5sum {} + | sort)
}
export TMPDIR=$work/tmp

for form in one-line deb822; do
    rm -rf "$machine" "$TMPDIR" && mkdir -p "$machine/etc/apt/sources.list.d" "$machine/etc/apt/apt.conf.d" "$machine/var/lib/apt/lists/partial" \
        "$machine/var/cache/apt" "$TMPDIR"
    case $form in
    one-line) echo "deb [trusted=yes] file:$archive ./" >"$machine/etc/apt/sources.list" ;;
    deb822) printf 'Types: deb\nURIs: file:%s\nSuites: ./\nTrusted: yes\n' "$archive" \
        >"$machine/etc/apt/sources.list.d/debian.sources" ;;
    esac
    before=$(machine_state)
    cache=$work/cache-$form

    for version in 1.0 2.0; do
        where=$(bash "$qt_source" "$version" "$cache" 2>"$work/fetch.log") || { cat "$work/fetch.log"; fail "$form: fetching $version failed"; }
        [ "$where" = "$cache/src/qt6-base-$version" ] || fail "$form: $version went to '$where'"
        grep -q "^qt6-base ($version)" "$where/debian/changelog" 2>/dev/null || fail "$form: $where holds no source of $version"
    done
    [ -d "$cache/src/qt6-base-1.0" ] || fail "$form: fetching 2.0 removed 1.0"

    # Fetched once: with the archive gone, a version there is still found.
    mv "$archive" "$archive.away"
    where=$(bash "$qt_source" 1.0 "$cache" 2>"$work/fetch.log") || { cat "$work/fetch.log"; fail "$form: 1.0 was fetched again"; }
    [ "$where" = "$cache/src/qt6-base-1.0" ] || fail "$form: the kept 1.0 was said to be in '$where'"
    mv "$archive.away" "$archive"

    if bash "$qt_source" 3.0 "$cache" >/dev/null 2>&1; then
        fail "$form: fetching 3.0, which the archive lacks, succeeded"
    fi
    [ -z "$(ls -A "$cache/src" | grep -v -x -e qt6-base-1.0 -e qt6-base-2.0)" ] ||
        fail "$form: the failed fetch left $(ls "$cache/src" | tr '\n' ' ')in $cache/src"

    [ "$(machine_state)" = "$before" ] || {
        diff <(echo "$before") <(machine_state) || true
        fail "$form: the machine's apt changed"
    }
    [ -z "$(ls -A "$TMPDIR")" ] || fail "$form: scratch folders left in $TMPDIR: $(ls "$TMPDIR")"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "qt-source.sh: every version fetched once, kept, and the machine's apt left as it was"
