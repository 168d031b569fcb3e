#!/usr/bin/env bash
# A menu program's frame: the time from start to the first screen (headless, and in a real
# terminal), and the CPU the idle menu loop uses while its clock ticks (5 seconds in tmux).
#   bench/menu_frame_bench.sh [build-dir=build] [program=vq9cl]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
name=${2:-vq9cl}
cmake --build "$build" --target "$name" > /dev/null 2>&1 || { echo "the build failed" >&2; exit 1; }
program=$build/$name/$name
echo "$name:"
work=$(mktemp -d)
socket=$name-bench-$$
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# Headless: start, draw the whole first screen, reach the idle loop's first wait, end.
echo end > "$work/end.script"
best=
for _ in $(seq 20); do
  start=$(date +%s%N)
  VELLICOR_HOME=$work/home VELLICOR_SCRIPT=$work/end.script VELLICOR_SCRIPT_OUT=/dev/null \
    "$program"
  end=$(date +%s%N)
  us=$(( (end - start) / 1000 ))
  if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
done
printf 'start to first screen, headless (best of 20): %d.%03d ms\n' $((best / 1000)) $((best % 1000))

# In a pseudo-terminal: from the launch to the banner written (best of 10).
python3 - "$program" "$work/home" <<'PY'
import fcntl, os, select, struct, sys, termios, time
best = None
for _ in range(10):
    start = time.monotonic()
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    pid = os.fork()
    if pid == 0:
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        for fd in (0, 1, 2):
            os.dup2(slave, fd)
        os.environ.update(TERM="xterm-256color", LC_ALL="C.UTF-8", VELLICOR_HOME=sys.argv[2])
        os.execv(sys.argv[1], [sys.argv[1]])
    os.close(slave)
    seen, deadline = b"", start + 5
    while b"Version 3.10" not in seen and time.monotonic() < deadline:
        if select.select([master], [], [], 0.5)[0]:
            seen += os.read(master, 65536)
    ms = (time.monotonic() - start) * 1000
    os.kill(pid, 9)
    os.waitpid(pid, 0)
    os.close(master)
    if b"Version 3.10" not in seen:
        sys.exit("the banner never came")
    best = ms if best is None else min(best, ms)
print("start to first screen in a terminal (best of 10): %.1f ms" % best)
PY

command -v tmux > /dev/null || { echo "tmux is not installed: no idle figures"; exit 0; }
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
  "env TERM=xterm-256color LC_ALL=C.UTF-8 VELLICOR_HOME=$work/home $program"
until tmux -L "$socket" capture-pane -p 2>/dev/null | grep -q 'Version 3.10'; do sleep 0.01; done
pid=$(tmux -L "$socket" list-panes -F '#{pane_pid}')
# CPU time to the nanosecond (the scheduler's count), not the 10 ms ticks of /proc/PID/stat.
cpu_ns() { awk '{print $1}' "/proc/$pid/schedstat"; }
# The bytes the idle program writes to its terminal over the same 5 s.
tmux -L "$socket" pipe-pane -o "cat > $work/idle-output"
before=$(cpu_ns)
sleep 5
after=$(cpu_ns)
tmux -L "$socket" pipe-pane
bytes=$(wc -c < "$work/idle-output")
first=$(tmux -L "$socket" capture-pane -p | sed -n 2p | cut -c68-80)
sleep 1.2
second=$(tmux -L "$socket" capture-pane -p | sed -n 2p | cut -c68-80)
awk -v ns=$((after - before)) \
  'BEGIN { printf "idle CPU over 5 s with the clock ticking: %.3f %%\n", 100 * ns / 1e9 / 5 }'
echo "clock on the screen, 1.2 s apart: \"$first\" then \"$second\""
awk -v bytes="$bytes" 'BEGIN { printf "idle output to the terminal over 5 s: %d bytes (%.1f a second)\n", bytes, bytes / 5 }'
