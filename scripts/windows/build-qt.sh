#!/usr/bin/env bash
# Builds once a static Qt for 64-bit Windows from Debian's own source of the
# Qt the Linux build uses, and prints where it is installed. Later runs find
# it in the cache and build nothing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/static-qt.sh
source "$here/../static-qt.sh"
toolchain=$here/mingw-toolchain.cmake

# Only what the program and its tests use: each cut leaves out code that a
# static link would still take in through Qt's own references (the styles,
# QApplication, QStyledItemDelegate's editors) or that nothing needs. Kept:
# OpenGL and Direct2D (the Windows platform plugin does not build without
# them or lacks its DirectWrite font database); accessibility; the Windows,
# Vista and Fusion styles; FreeType (the tests' offscreen platform draws with
# it); tree, table and tab widgets (the Vista style names them unasked); the
# input dialog with combo and spin boxes (the Vista style's header includes
# it); the main window, tool bars and docks (the widgets library does not
# build without tool bars). Debian's source has no wintab.h, hence no tablet
# events. MIME types and the unrolled SHA-3 go too: only the file dialog's
# icons and hashing reach them. Kept: regular expressions (this Qt does not
# configure without PCRE2), double-conversion (with MinGW this Qt has no
# other way to read and write numbers) and the file-system model (Qt's
# precompiled header for OpenGL widgets includes it). Built for size, as the browser's Qt is; every object in sections of
# its own, and Qt's static Core hands --gc-sections on to what links it.
options=(
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    -DCMAKE_BUILD_TYPE=MinSizeRel
    -DFEATURE_gc_binaries=ON
    "${unused_parts[@]}"
    -DFEATURE_vulkan=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_gestures=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_mimetype_database=OFF
    "${unused_text_formats[@]}"
    -DFEATURE_style_stylesheet=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_filedialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_mimetype=OFF
    -DFEATURE_sha3_fast=OFF
    "${bundled_libraries[@]}"
)
# The cross compiler's version is part of the key: Qt's static libraries built
# by one mingw-w64 do not always link with another's. So is the toolchain file.
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key_extra() { cat "$toolchain"; }

# shellcheck disable=SC2031 # static_qt sets $debian_src in the build's shell, which runs this
prepare_build() {
    src=$debian_src
    # Qt builds with precompiled headers, which ccache serves only once told
    # that no time macro or earlier #define changes what they hold: none of
    # the Qt code built here uses __DATE__ or __TIME__.
    export CCACHE_SLOPPINESS=pch_defines,time_macros
    # Qt's own toolchain file names this one: keep a copy beside the install.
    mkdir -p "$prefix"
    cp "$toolchain" "$prefix/mingw-toolchain.cmake"
    platform_options=(-DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-toolchain.cmake")
}

static_qt qt Windows
