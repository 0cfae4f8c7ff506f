#!/usr/bin/env bash
# with-display.sh COMMAND...: runs COMMAND on an X server of its own, under a
# window manager, and stops all three by their process ids however COMMAND ends.
#
# The window manager is needed because without one no window is ever activated
# or iconified as on a desktop.
set -euo pipefail

scratch=$(mktemp -d "${TMPDIR:-/tmp}/forms-display.XXXXXX")
server_pid=
manager_pid=
command_pid=

stop() {
    local status=$?
    local pid
    for pid in $command_pid $manager_pid $server_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
    exit "$status"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to ten seconds for a file to appear with something in it, while the
# process that is to write it still runs.
wait_for() {
    local file=$1 pid=$2
    for _ in $(seq 100); do
        [ -s "$file" ] && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The server picks a free display number itself and writes it once it accepts
# clients. A black root lets the window's frame stand out in screenshots.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br 3>"$scratch/display" >"$scratch/server.log" 2>&1 &
server_pid=$!
if ! wait_for "$scratch/display" "$server_pid"; then
    echo "with-display.sh: Xvfb did not start" >&2
    cat "$scratch/server.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$scratch/display")"

# Settings, caches and run-time files go to the scratch folder, not to the home.
export XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable --startup "sh -c 'echo ready >$scratch/manager'" >"$scratch/manager.log" 2>&1 &
manager_pid=$!
if ! wait_for "$scratch/manager" "$manager_pid"; then
    echo "with-display.sh: openbox did not start" >&2
    cat "$scratch/manager.log" >&2
    exit 1
fi

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# In the background, so that a signal to this script is handled at once.
"$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=
exit "$status"
