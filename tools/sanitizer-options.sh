# Sourced by the scripts that run sanitized programs: the ASan/UBSan/LSan settings that
# make every finding end its process and leave a report file in a folder, and the check
# that fails when that folder holds any report.

# sanitizerOptions FOLDER: exports the settings; reports go to FOLDER/report.PID.
sanitizerOptions() {
  local log=$1/report
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=$log"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$log"
  export LSAN_OPTIONS="log_path=$log"
}

# sanitizerReportsFail FOLDER: prints every report in FOLDER; false when there is one.
sanitizerReportsFail() {
  local found=0 report
  for report in "$1"/report*; do
    [ -e "$report" ] || continue
    found=1
    echo "=== sanitizer report $(basename "$report") ==="
    cat "$report"
  done >&2
  [ $found -eq 0 ]
}
