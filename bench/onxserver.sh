#!/usr/bin/env bash
# Runs the command on a private X server, started as the shell tests start
# theirs: on a display number the server picks itself, so that other X
# servers starting at the same moment never take it over.
set -euo pipefail
source "$(dirname "$0")/../scripts/support.sh"
start_x_server
DISPLAY=$display "$@"
