# Sourced by the build scripts: every compile goes through Debian's ccache,
# whose results are kept with the other caches in ~/.cache/diodes, within a
# size that the builds of all four platforms fit in. Sets $launcher to the
# CMake options that put ccache before the compilers.

export CCACHE_DIR=${XDG_CACHE_HOME:-$HOME/.cache}/diodes/ccache
export CCACHE_MAXSIZE=4G
# Paths under the source root are hashed as relative ones, so that a clone in
# another folder, as CI makes each time, finds what an earlier one compiled.
CCACHE_BASEDIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR
# With -g ccache hashes the build folder too, for the debug information's
# sake: a hit from another clone only names that clone's folder there.
export CCACHE_NOHASHDIR=true
launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
