# SPDX-License-Identifier: MIT
# Sourced by the tests and bench/desktop that need a sound server: a PulseAudio of their own,
# with a null sink and its socket in a folder of theirs, so parallel runs never meet and no
# session's server is touched. We may be root: --system=false keeps it a per-user server.
#   start_private_pulse DIR   starts it; sets PULSE_SERVER (exported) and pulse_pid; false when
#                             pulseaudio is missing, ends or does not come up
#   stop_private_pulse        ends it
start_private_pulse() {
    command -v pulseaudio >/dev/null || return 1
    mkdir -p "$1/pulse-runtime" "$1/pulse-home"
    XDG_RUNTIME_DIR="$1/pulse-runtime" PULSE_RUNTIME_PATH="$1/pulse-runtime" HOME="$1/pulse-home" \
        pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=false \
        -n --load="module-null-sink sink_name=null" \
        --load="module-native-protocol-unix socket=$1/pulse-native auth-anonymous=1" \
        >"$1/pulse.log" 2>&1 &
    pulse_pid=$!
    export PULSE_SERVER="unix:$1/pulse-native"
    # A minute of tries, a bound only a hang reaches: a busy machine starts it late.
    tries=0
    while [ ! -S "$1/pulse-native" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 600 ] || ! kill -0 $pulse_pid 2>/dev/null; then
            stop_private_pulse
            return 1
        fi
        sleep 0.1
    done
}
stop_private_pulse() {
    [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
    pulse_pid=""
}
