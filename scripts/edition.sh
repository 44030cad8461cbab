# shellcheck shell=bash disable=SC2034 # sets the variables the sourcing script reads
# Sourced by scripts/web.sh and scripts/windows.sh, which build this tree on
# Debian for another platform against a static Qt built once: the steps they
# share. Each step's output goes to a log of its own (scripts/step.sh), and
# every compile goes through ccache (scripts/ccache-env.sh).

# edition_begin PLATFORM OUT [--figures]: reads the script's arguments into
# $figures, installs PLATFORM's package set, finds or builds its Qt
# (scripts/PLATFORM/build-qt.sh) into $qt, and keeps the steps' logs in
# OUT/logs. $tools is the Linux build in build/.
edition_begin() {
    local platform=$1
    out=$2
    figures=false
    case ${3:-} in
    '') ;;
    --figures) figures=true ;;
    *) echo "usage: $0 [--figures]" >&2; exit 2 ;;
    esac
    bash scripts/install-packages.sh "$platform"
    qt=$(bash "scripts/$platform/build-qt.sh")
    tools=$PWD/build
    logs=$out/logs
    mkdir -p "$logs"
    source scripts/step.sh
    source scripts/ccache-env.sh
}

# linux_build_step TARGET...: the Linux release build in build/ runs the
# build tools, which are Linux programs (the drawings rasterised into PNGs,
# the icons), and is the Linux window to compare with. After the test
# command it is there already.
linux_build_step() {
    step linux-build bash scripts/linux-build.sh "$@"
}

# qt_build_step NAME BUILD TYPE TARGET...: configures this tree in BUILD with
# $qt's qt-cmake, with the Linux build's tools and Qt's Bulgarian
# translation, and builds the targets.
qt_build_step() {
    local name=$1 build=$2 type=$3
    shift 3
    # shellcheck disable=SC2016 # expanded by the inner shell
    step "$name" bash -c '
        "$0/bin/qt-cmake" -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE="$2" \
            -DDIODES_HOST_BUILD="$3" -DDIODES_QT_TRANSLATION="$4" "${@:6}" &&
        cmake --build "$1" --target $5' \
        "$qt" "$build" "$type" "$tools" "$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)/qtbase_bg.qm" "$*" \
        "${launcher[@]}"
}

# tests_step NAME BUILD TIMEOUT: runs BUILD's tests, TIMEOUT seconds being
# the limit of a test that sets none, and prints CTest's summary.
tests_step() {
    step "$1" ctest --test-dir "$2" --output-on-failure --timeout "$3"
    grep -E '^[0-9]+% tests passed|Not Run|Failed' "$logs/$1.log" || true
}

# figures_step COMMAND...: runs the command that measures the edition, and
# prints what it measured.
figures_step() {
    step figures "$@"
    cat "$logs/figures.log"
}
