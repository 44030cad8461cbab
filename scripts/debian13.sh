#!/usr/bin/env bash
# Runs the test command, bash scripts/test.sh, on a fresh copy of this source
# tree inside a minimal Debian 13 (trixie) made on this machine, as root.
#
# The system is made once with debootstrap from the Debian mirror this
# machine's apt already uses, with the packages of install-packages.sh's test
# set installed, and kept in ~/.cache/diodes/debian13-KEY, KEY being a hash of
# that package list: a changed list makes a new system, an unchanged one is
# reused. Each run sees the kept system through an overlay, so that nothing a
# run writes stays in it, and runs in namespaces of its own: its mounts and
# processes end with it whatever happens, and its X servers' sockets never
# meet the host's. Prints one line per step, keeps the logs in
# build-debian13/, and ends with the test command's two result lines and its
# status.
# Usage: debian13.sh [--keep]  (--keep leaves the run's tree in build-debian13/)
set -euo pipefail
cd "$(dirname "$0")/.."
suite=trixie
keep=false
[ "${1:-}" = --keep ] && keep=true

if [ "$(id -u)" -ne 0 ]; then
    echo "debian13.sh: run me as root: debootstrap, mount and chroot need it" >&2
    exit 2
fi
start=$SECONDS
say() { printf 'Debian 13: %s\n' "$*"; }
# On the way out, whatever the cause: unshare ignores an interrupt while it
# waits, but killing it ends its namespaces with every process and mount in
# them; then this run's scratch folder goes, unless kept.
entered=
run=
finish() {
    if [ -n "$entered" ]; then
        kill -KILL "$entered" 2>/dev/null || true
        wait "$entered" 2>/dev/null || true
    fi
    [ -n "$run" ] || return 0
    if $keep; then
        say "kept this run's changes to the system in $run/changes"
    else
        rm -rf "$run"
    fi
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
logs=$PWD/build-debian13
mkdir -p "$logs"

if ! command -v debootstrap >/dev/null; then
    say "installing debootstrap (apt's output: $logs/host-packages.log)"
    { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap; } \
        >"$logs/host-packages.log" 2>&1
fi

# The first Debian archive that apt's sources name, whatever the format.
mirror=$( { cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } |
    awk 'tolower($1) == "uris:" && $2 !~ /security/ {print $2; exit}')
[ -n "$mirror" ] || mirror=$( { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
    awk '$1 == "deb" {for (i = 2; i <= NF; i++) if ($i ~ /:\/\// && $i !~ /security/) {print $i; exit}}')
if [ -z "$mirror" ]; then
    echo "debian13.sh: apt's sources name no Debian mirror" >&2
    exit 1
fi

packages=$(bash scripts/install-packages.sh --list "$suite" test | sort -u)
key=$(printf '%s\n' "$suite" "$packages" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/diodes
system=$cache/debian13-$key
mkdir -p "$cache"

# Runs COMMAND... as root of the system in folder SYSTEM, in mount, process
# and, with NETWORK set to --net, network namespaces of its own, with /proc,
# /sys, /dev, /dev/pts and a fresh /dev/shm mounted: every mount and process
# ends with it, whatever happens. With RUN set, the system is seen through an
# overlay whose changes go to RUN/changes, so that the system stays as made.
# With CCACHE set, that host folder is root's ccache folder inside.
# Usage: enter SYSTEM RUN NETWORK CCACHE COMMAND...
enter() {
    local system=$1 run=$2 network=$3 ccache=$4
    shift 4
    # shellcheck disable=SC2086 # $network is one option or none
    unshare --mount --pid --fork --kill-child $network -- bash -c '
        set -e
        root=$1 run=$2 ccache=$3
        shift 3
        if [ -n "$run" ]; then
            mount -t overlay overlay -o "lowerdir=$root,upperdir=$run/changes,workdir=$run/work" "$run/root"
            root=$run/root
        fi
        ip link set lo up 2>/dev/null || true
        mount -t proc proc "$root/proc"
        mount -t sysfs -o ro sysfs "$root/sys"
        mount --bind /dev "$root/dev"
        mount --bind /dev/pts "$root/dev/pts"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        if [ -n "$ccache" ]; then
            mkdir -p "$root/root/.cache/diodes/ccache"
            mount --bind "$ccache" "$root/root/.cache/diodes/ccache"
        fi
        exec chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
    ' enter "$system" "$run" "$ccache" "$@" &
    entered=$!
    local status=0
    wait "$entered" || status=$?
    entered=
    return "$status"
}

# Make the system once, under a lock so that two runs never make it together.
exec 9>"$system.lock"
flock 9
if [ ! -e "$system/.complete" ]; then
    made=$SECONDS
    rm -rf "$system.new"
    say "making a minimal system with debootstrap from $mirror (log: $logs/debootstrap.log)"
    if ! debootstrap --variant=minbase "$suite" "$system.new" "$mirror" >"$logs/debootstrap.log" 2>&1; then
        tail -n 20 "$logs/debootstrap.log" >&2
        echo "debian13.sh: debootstrap failed; its whole output is in $logs/debootstrap.log" >&2
        exit 1
    fi
    say "installing the test command's packages in it (log: $logs/packages.log)"
    cp /etc/resolv.conf "$system.new/etc/resolv.conf"
    mkdir -p "$system.new/root/setup"
    cp -r scripts "$system.new/root/setup/"
    if ! enter "$system.new" "" "" "" bash /root/setup/scripts/install-packages.sh test >"$logs/packages.log" 2>&1; then
        cat "$system.new/root/setup/build/install-packages.log" >>"$logs/packages.log" 2>/dev/null || true
        tail -n 20 "$logs/packages.log" >&2
        echo "debian13.sh: installing the packages failed; the whole output is in $logs/packages.log" >&2
        exit 1
    fi
    cat "$system.new/root/setup/build/install-packages.log" >>"$logs/packages.log"
    enter "$system.new" "" "" "" apt-get clean
    rm -rf "$system.new/root/setup"
    touch "$system.new/.complete"
    rm -rf "$system"
    mv "$system.new" "$system"
    say "made the system in $((SECONDS - made)) s: $system"
else
    say "reusing the system in $system"
fi
flock -u 9

# This run's tree: the kept system seen through an overlay whose changes go
# to a scratch folder, removed at the end unless --keep.
run=$(mktemp -d "$logs/run.XXXXXX")
mkdir -p "$run/changes/root/diodes" "$run/work" "$run/root"

say "copying the source tree, without its build folders"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked and new files as they are now, not the ignored build folders.
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf - | tar -xf - -C "$run/changes/root/diodes"
else
    tar --exclude='./build*' -cf - . | tar -xf - -C "$run/changes/root/diodes"
fi

say "running bash scripts/test.sh inside (log: $logs/test.log)"
# The builds inside compile through ccache into a host folder kept across
# runs, beside the host's own: Debian 13's compiler and ccache differ.
mkdir -p "$cache/ccache-debian13"
status=0
# Its own network namespace gives the X servers and D-Bus sessions inside
# abstract sockets of their own, which a chroot alone would share with the
# host's.
enter "$system" "$run" --net "$cache/ccache-debian13" bash -c 'cd /root/diodes && nice bash scripts/test.sh' >"$logs/test.log" 2>&1 ||
    status=$?
for build in build build-asan; do
    cp "$run/changes/root/diodes/$build/ctest.log" "$logs/$build-ctest.log" 2>/dev/null || true
done
tail -n 2 "$logs/test.log"
say "the test command ended with status $status after $((SECONDS - start)) s in all"
exit "$status"
