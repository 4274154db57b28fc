# The end-to-end tests' fixture: a scratch folder, the processes started
# for a test and their stop, failures and waits on observed state. Sourced
# first by every run-* script; it sources the X display (display.sh) and the
# window helpers (windows.sh) in turn. Other parts come from files of their
# own, sourced after it: cups.sh (a print server), wine_prefix.sh (a wine
# prefix), wayland.sh (sway or Weston), minimal-root.sh (a minimal Debian),
# windows_zip.sh (what the Windows zip holds).
#
# Reads: name (the test's log prefix; set before sourcing), screen_width and
#   screen_height (the X screen; may be set before sourcing), and, where the
#   test defines them, report_more (what else a failure's report shows) and
#   cleanup_more (what else to stop, before the processes started here).
# Sets: work (the scratch folder, with run/ out/ config/ runtime/ tmp/),
#   step_timeout (seconds one step may take), app_pid (the program, once
#   started; stopped first), passed (set by the test once it passed: the
#   scratch folder is then removed), seen (what the last check found), and
#   program_runner=() (what the program is run through, qemu for another
#   architecture's; a test sets it after sourcing), e2e_dir (this folder).
# Functions: scratch_folder, stop, started, fail, wait_for, wait_within,
#   expect_success_after, report_screen; a sourced part adds its clean-up to
#   cleanup_hooks (after the processes are stopped) or stop_hooks (before).
#
# Every process started here is stopped by its process id on exit.

# Seconds any one step may take; generous for a loaded CI machine.
step_timeout=30
screen_width=${screen_width:-1280} screen_height=${screen_height:-1024}
program_runner=()
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Only the private servers started here are ever touched.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# Under the sanitizers the program's leaks are looked for in its own code
# only, by suppressions that name the platform libraries. Those are built
# without frame pointers, so the fast unwinder loses the stack of what they
# allocate, and with it the library's name (seen for Qt's Wayland plugin):
# full stacks, at the cost of a slower program.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi

# scratch_folder PARENT: a fresh scratch folder there (sets work).
scratch_folder() {
  work=$(mktemp -d "$1/tranchex-${name}.XXXXXX")
  mkdir -p "$work/run" "$work/out" "$work/config" "$work/runtime" "$work/tmp"
  chmod 700 "$work/runtime"
}
scratch_folder "${TMPDIR:-/tmp}"

# stop PID: asks the process to end, and ends it when it does not.
stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  local deadline=$((SECONDS + 15))
  while kill -0 "$pid" 2>/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "$name: process $pid did not stop; killing it" >&2
      kill -KILL "$pid" 2>/dev/null || true
      break
    fi
    sleep 0.1
  done
  wait "$pid" 2>/dev/null || true
}

# Stopped in reverse order of starting; the program first. started PID WHAT
# adds one, named for the log.
pids=()
declare -A started_as=()
started() {
  pids+=("$1")
  started_as[$1]=$2
}
app_pid=""
passed=""
# A part sourced after this file adds the function that removes what it
# made: to stop_hooks what must go while the servers still run, to
# cleanup_hooks what goes once they are stopped.
stop_hooks=()
cleanup_hooks=()
cleanup() {
  local i hook
  stop "$app_pid"
  # A test stops here what it started that is not a child of its own.
  if declare -F cleanup_more >/dev/null; then
    cleanup_more
  fi
  for hook in "${stop_hooks[@]}"; do
    "$hook"
  done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    stop "${pids[i]}"
  done
  for hook in "${cleanup_hooks[@]}"; do
    "$hook"
  done
  if [ -n "$passed" ]; then
    rm -rf "$work"
  else
    echo "$name: kept $work for inspection" >&2
  fi
}
trap cleanup EXIT
# A command that fails outside a check ends the test (set -e): it says which.
# Said by the test's own shell only: inside a command substitution a check
# may fail as it polls.
set -E
trap 'status=$?; [ "$BASH_SUBSHELL" -ne 0 ] ||
  echo "$name: FAILED: \"$BASH_COMMAND\" ended with status $status (line $LINENO)" >&2' ERR

# What the screen showed, for the log of a failed run.
report_screen() {
  echo "--- windows on the screen:"
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    echo "  $id '$(xdotool getwindowname "$id" 2>/dev/null)' $(xdotool getwindowgeometry "$id" 2>/dev/null | tr -s '\n ' ' ')"
  done
  local active focused
  active=$(xdotool getactivewindow 2>&1 || true)
  focused=$(xdotool getwindowfocus -f 2>&1 || true)
  echo "--- active window: $active $(xprop -id "$active" WM_NAME WM_CLASS _NET_WM_PID 2>/dev/null | tr '\n' ' ')"
  echo "--- keyboard focus: $focused $(xprop -id "$focused" WM_NAME WM_CLASS 2>/dev/null | tr '\n' ' ')"
  if command -v import >/dev/null; then
    import -window root "$work/failure.png" 2>/dev/null && echo "--- screenshot: $work/failure.png"
  fi
  echo "--- program output:"
  cat "$work/app.log" 2>/dev/null || true
  echo "--- window manager output:"
  cat "$work/wm.log" 2>/dev/null || true
  # A test adds what else it knows here.
  if declare -F report_more >/dev/null; then
    report_more
  fi
}

fail() {
  trap - ERR # what the report runs may fail: only the failure counts
  echo "$name: FAILED: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    report_screen >&2
  elif declare -F report_more >/dev/null; then
    report_more >&2
  fi
  exit 1
}

# wait_for WHAT COMMAND...: polls until COMMAND succeeds or the step times
# out; fails at once when a process started here has ended. A check may set
# `seen` to what it found instead, for the message of a failed wait.
wait_for() {
  wait_within "$step_timeout" "$@"
}

# expect_success_after WHAT: the program ($app_pid), asked to end by WHAT,
# ends on its own within a step with status 0.
expect_success_after() {
  local deadline=$((SECONDS + step_timeout))
  while kill -0 "$app_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after $1"
    sleep 0.1
  done
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program exited with status $status"
}

# wait_within SECONDS WHAT COMMAND...: the same with a time of its own.
wait_within() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  seen=""
  until "$@" >/dev/null 2>&1; do
    local pid status
    for pid in "${pids[@]}" "$app_pid"; do
      if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" 2>/dev/null || status=$?
        local what_ended=${started_as[$pid]:-the program}
        [ "$pid" = "$app_pid" ] && app_pid=""
        fail "$what_ended (process $pid) ended with status $status while waiting for $what"
      fi
    done
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what${seen:+; saw: $seen}"
    sleep 0.1
  done
}

# shellcheck source=display.sh
. "$e2e_dir/display.sh"
# shellcheck source=windows.sh
. "$e2e_dir/windows.sh"
