# Sourced by the benchmarks: times two commands in turns and prints the median of each and
# their ratio (the first's over the second's), the ratio on the last line.
#   compare_commands NAME_A "COMMAND A" NAME_B "COMMAND B" [rounds=5] [runs=10]
# Each round runs both commands `runs` times (hyperfine when it is installed, without a
# shell unless COMPARE_SHELL=1; otherwise a loop of bash's own clock); the rounds alternate
# them, so a change in the machine's load falls on both. The commands run on the CPUs in
# BENCH_CPUS (default 2,3: two cores, the same for every row), where taskset exists.
# Standard output of both goes to /dev/null.

bench_cpus=${BENCH_CPUS:-2,3}

pinned() {  # runs the command on the benchmark's cores
  if command -v taskset > /dev/null; then taskset -c "$bench_cpus" "$@"; else "$@"; fi
}

compare_commands() {
  local name_a=$1 command_a=$2 name_b=$3 command_b=$4 rounds=${5:-5} runs=${6:-10}
  local samples
  samples=$(mktemp -d)
  local round
  for round in $(seq "$rounds"); do
    if command -v hyperfine > /dev/null; then
      local shell_flag=(-N)
      [ "${COMPARE_SHELL:-0}" = 1 ] && shell_flag=()
      pinned hyperfine "${shell_flag[@]}" --style none --warmup 1 --runs "$runs" \
        --export-json "$samples/round$round.json" "$command_a" "$command_b" > /dev/null 2>&1
      python3 - "$samples/round$round.json" "$samples" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
for side, result in zip("ab", results):
    with open(f"{sys.argv[2]}/{side}", "a") as out:
        out.writelines(f"{t}\n" for t in result["times"])
PY
    else
      local side command i start end
      for side in a b; do
        if [ $side = a ]; then command=$command_a; else command=$command_b; fi
        for i in $(seq "$runs"); do
          start=$EPOCHREALTIME
          pinned bash -c "$command" > /dev/null 2>&1
          end=$EPOCHREALTIME
          echo "$end - $start" | bc -l >> "$samples/$side"
        done
      done
    fi
  done
  python3 - "$samples" "$name_a" "$name_b" <<'PY'
import statistics, sys
folder, name_a, name_b = sys.argv[1:4]
a = statistics.median(float(t) for t in open(f"{folder}/a"))
b = statistics.median(float(t) for t in open(f"{folder}/b"))
width = max(len(name_a), len(name_b))
print(f"  {name_a:<{width}}  median {a * 1000:9.2f} ms")
print(f"  {name_b:<{width}}  median {b * 1000:9.2f} ms")
print(f"median ratio {name_a} / {name_b}: {a / b:.2f}x")
PY
  rm -rf "$samples"
}

# The build's own program, built first when the folder is a CMake build (a folder of saved
# binaries in the same layout is taken as it is).
build_targets() {
  local build=$1
  shift
  if [ -f "$build/CMakeCache.txt" ]; then cmake --build "$build" -j 6 --target "$@" > /dev/null; fi
}
