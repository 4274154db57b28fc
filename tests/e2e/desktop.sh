# Shared by the end-to-end tests: a scratch folder, the installed program, a
# private X server with a small window manager, and the helpers that wait,
# find windows and click. Sourced; the caller sets `name` (its log prefix)
# and calls desktop_start BUILD_DIR.
#
# Every process started here is stopped by its process id on exit, and the
# scratch folder is removed when the test passed (`passed=1`).

# Seconds any one step may take; generous for a loaded CI machine.
step_timeout=30
# The private X server's screen; a test may set another before sourcing.
screen_width=${screen_width:-1280} screen_height=${screen_height:-1024}
# What the program is run through (qemu for another architecture's); a test
# sets it after sourcing.
program_runner=()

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

work=$(mktemp -d "${TMPDIR:-/tmp}/tranchex-${name}.XXXXXX")
mkdir -p "$work/run" "$work/out" "$work/config" "$work/runtime" "$work/tmp"
chmod 700 "$work/runtime"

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
# A library sourced after this file adds the function that removes what it
# made.
cleanup_hooks=()
cleanup() {
  local i hook
  stop "$app_pid"
  # A test stops here what it started that is not a child of its own.
  if declare -F cleanup_more >/dev/null; then
    cleanup_more
  fi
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
  [ -n "${DISPLAY:-}" ] && report_screen >&2
  exit 1
}

# wait_for WHAT COMMAND...: polls until COMMAND succeeds or the step times
# out; fails at once when a process started here has ended. A check may set
# `seen` to what it found instead, for the message of a failed wait.
wait_for() {
  wait_within "$step_timeout" "$@"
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

# First visible window whose title matches the regular expression.
window_named() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
window_exists() {
  [ -n "$(window_named "$1")" ]
}
window_gone() {
  ! window_exists "$1"
}

# Activates a window and waits until it is the active one and has the
# keyboard focus: keys typed before would go elsewhere.
activate() {
  timeout "$step_timeout" xdotool windowactivate --sync "$1" || fail "could not activate window $1"
  wait_for "the keyboard focus on window $1" has_focus "$1"
}
has_focus() {
  local focused
  focused=$(xdotool getwindowfocus 2>/dev/null) || return 1
  seen="the focus on window $focused"
  [ "$focused" = "$1" ]
}

# activate_by_click WINDOW X Y: activates a window as an operator does, by a
# click on a place of it that does nothing, and waits for its keyboard
# focus. Under wine the activation xdotool asks of the window manager
# sometimes ends on a hidden window of wine's with the keyboard focus on
# none (seen after a dialog closed and after `wine start`); a click does not.
activate_by_click() {
  click "$@"
  wait_for "the keyboard focus on window $1" has_focus "$1"
}

# click WINDOW X Y: left click at a position inside the window, once the
# server has the pointer there over that window: the window manager or the
# program may still move a window just mapped.
click() {
  wait_for "the pointer at $2,$3 in window $1" pointer_in "$1" "$2" "$3"
  xdotool click 1
}
pointer_in() {
  local X Y SCREEN WINDOW left top
  xdotool mousemove --window "$1" "$2" "$3" || return 1
  eval "$(xdotool getmouselocation --shell)"
  read -r left top < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                                             END {print x, y}')
  seen="the pointer at $((X - left)),$((Y - top)) of window $1, over window $WINDOW"
  [ "$((X - left))" -eq "$2" ] && [ "$((Y - top))" -eq "$3" ] || return 1
  # xdotool names the top-level window under the pointer: the window
  # manager's frame round the window.
  local id=$1 parent
  while [ "$id" != "$WINDOW" ]; do
    parent=$(xwininfo -tree -id "$id" | grep '^ *Parent window id: 0x') || return 1
    case $parent in *"(the root window)"*) return 1 ;; esac
    parent=${parent#*: }
    id=$((${parent%% *}))
  done
}

# install_program BUILD_DIR: installs the build into a scratch prefix (sets
# `program`).
install_program() {
  echo "$name: installing into $work/prefix"
  cmake --install "$1" --prefix "$work/prefix" >"$work/install.log" || {
    cat "$work/install.log"
    fail "cmake --install"
  }
  program="$work/prefix/bin/tranchex"
  [ -x "$program" ] || fail "no installed program at $program"
}

# desktop_start BUILD_DIR [none]: installs the build into a scratch prefix
# (sets `program`), then starts the display as display_start does.
desktop_start() {
  install_program "$1"
  display_start "${@:2}"
}

# display_start [none]: starts a private X server of screen_width x
# screen_height (sets DISPLAY), a session bus (sets DBUS_SESSION_BUS_ADDRESS)
# and openbox, or with `none` no window manager; sets window_manager.
display_start() {
  window_manager=${1:-openbox}
  display_pids_from=${#pids[@]}
  # A display number of its own: tests started together would race for the
  # first free one, so each tries numbers from a random start, and Xvfb's
  # lock file decides.
  local display=$((100 + RANDOM % 800)) tries started=""
  for tries in 1 2 3 4 5 6 7 8 9 10; do
    Xvfb ":$display" -noreset -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    local xvfb=$!
    local deadline=$((SECONDS + step_timeout))
    until [ -S "/tmp/.X11-unix/X$display" ] && xdpyinfo -display ":$display" >/dev/null 2>&1; do
      kill -0 "$xvfb" 2>/dev/null || break
      [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for the X server"
      sleep 0.1
    done
    if kill -0 "$xvfb" 2>/dev/null; then
      started "$xvfb" "the X server"
      started=1
      break
    fi
    display=$((display + 1))
  done
  [ -n "$started" ] || fail "no X server could be started: $(cat "$work/xvfb.log")"
  DISPLAY=":$display"
  export DISPLAY
  echo "$name: X server on $DISPLAY"

  # A session bus of its own, as a desktop has: without one every Qt start
  # would launch a bus that outlives it.
  dbus-daemon --session --nofork --address="unix:path=$work/runtime/bus" >"$work/dbus.log" 2>&1 &
  started $! "the session bus"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/bus"
  wait_for "the session bus" test -S "$work/runtime/bus"

  [ "$window_manager" = openbox ] || return 0
  # Without a window manager nothing turns a close key into a close request;
  # openbox does, with only this key bound and no user configuration read.
  cat >"$work/config/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
</openbox_config>
XML
  XDG_CONFIG_HOME="$work/config" openbox --sm-disable --config-file "$work/config/rc.xml" >"$work/wm.log" 2>&1 &
  started $! "the window manager"
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  wait_for "the window manager" wm_running
}

# display_stop: stops the program and what display_start started, so that a
# test can start another display.
display_stop() {
  stop "$app_pid"
  app_pid=""
  local i
  for ((i = ${#pids[@]} - 1; i >= display_pids_from; i--)); do
    stop "${pids[i]}"
  done
  pids=("${pids[@]:0:display_pids_from}")
  unset DISPLAY DBUS_SESSION_BUS_ADDRESS
}

# start_program [VAR=VALUE...]: the program as an operator starts it, from a
# folder of its own, on the X server even when the test run asks for
# offscreen; its settings and the file dialog's history stay in the scratch
# folder. Sets app_pid.
start_program() {
  (
    cd "$work/run"
    # Qt's own style and file dialog, whatever desktop the test is started from.
    unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION
    export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp"
    exec env "$@" "${program_runner[@]}" "$program"
  ) >"$work/app.log" 2>&1 &
  app_pid=$!
}

# atspi_start: the accessibility bus on the session bus, as a desktop with
# assistive technology has it; the program then needs
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
atspi_start() {
  export XDG_RUNTIME_DIR="$work/runtime"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
  started $! "the accessibility bus launcher"
  # Asked without activation: the bus would start a second launcher of its
  # own, and the one started here would then give up.
  atspi_bus_ready() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
  }
  wait_for "the accessibility bus" atspi_bus_ready
}

# Under wine: the main window activated by a click on its machine picture,
# which does nothing (activate_by_click says why). Its place in points; a
# test at another scale sets it anew. A window a dialog has just left takes
# the click only once the program has enabled it again: a click before that
# activates nothing, and wine leaves the focus on a hidden window of its own.
main_picture=(630 330)
activate_by_picture() {
  wait_for "window $1 enabled" wine_window_enabled "$(xdotool getwindowname "$1")"
  activate_by_click "$1" "${main_picture[@]}"
}
wine_window_enabled() {
  seen=$(wine_window_state "$1") && [[ $seen == "enabled 1 "* ]]
}
# wine_window_state TITLE: Windows' own view of the window of that title
# (window_state.c says what it prints); make_wine_prefix builds the reader.
wine_window_state() {
  "$wine64" "$work/window_state.exe" "$1" 2>/dev/null | tr -d '\r'
}

# open_document_in_viewer WINDOW NAME: under wine, the documents button
# pressed, NAME typed into its dialog and opened; sets `seen` to the folder
# the document's viewer started in. The viewer is cmd, made the handler of
# .pdf files in the prefix (wine reads no user's own classes): it writes
# the folder it starts in.
open_document_in_viewer() {
  local viewer_saw="$work/viewer-folder.txt" title='Tranchex RZ10 V1\.1b: Lade PDF-Datei / Load PDF-File'
  rm -f "$viewer_saw"
  "$wine64" reg add 'HKCR\.pdf' /ve /d Tranchex.TestViewer /f >/dev/null 2>&1 &&
    "$wine64" reg add 'HKCR\Tranchex.TestViewer\shell\open\command' /ve \
      /d "cmd.exe /c cd > $(winpath "$viewer_saw") & rem \"%1\"" /f >/dev/null 2>&1 || fail "registering the test viewer"
  activate_by_picture "$1"
  click "$1" 925 325
  wait_for "the document dialog" window_exists "$title"
  activate "$(window_named "$title")"
  xdotool type --delay 20 "$2"
  xdotool key Return
  wait_for "the document dialog to close" window_gone "$title"
  viewer_folder() { seen=$(tr -d '\r\n' <"$viewer_saw" 2>/dev/null) && [ -n "$seen" ]; }
  wait_for "the viewer to write its folder" viewer_folder
}

# Closes the main window with Alt+F4 as an operator does; the program must
# end on its own with status 0. The window is activated by
# $close_activation (activate unless a test sets another).
close_and_expect_success() {
  "${close_activation:-activate}" "$1"
  xdotool key --clearmodifiers alt+F4
  local deadline=$((SECONDS + step_timeout))
  while kill -0 "$app_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after Alt+F4"
    sleep 0.1
  done
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program exited with status $status"
}

# frame_is_centred WINDOW: along each axis on its own, the window manager's
# frame, title bar included, lies centred on the screen where it fits and
# starts at the screen's left or top edge where it does not. Without a window
# manager the window is its own frame. Sets frame_seen, frame_x, frame_y,
# frame_width and frame_height.
frame_is_centred() {
  local left=0 right=0 top=0 bottom=0 x y width height
  if [ "${window_manager:-}" != none ]; then
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"$extents"
    [ -n "$bottom" ] || return 1
  fi
  read -r x y width height < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
  [ -n "$height" ] || return 1
  frame_x=$((x - left)) frame_y=$((y - top))
  frame_width=$((width + left + right)) frame_height=$((height + top + bottom))
  frame_seen="frame at $frame_x,$frame_y size ${frame_width}x$frame_height"
  [ "$frame_x" -eq "$(centred_start "$screen_width" "$frame_width")" ] &&
    [ "$frame_y" -eq "$(centred_start "$screen_height" "$frame_height")" ]
}
# centred_start SCREEN LENGTH: where a length starts centred on one axis of
# the screen, or 0 where it is longer than the screen.
centred_start() { echo $((($1 - ($2 < $1 ? $2 : $1)) / 2)); }

main_title='^Tranchex RZ10 \(i=28\) V1\.1b$'

# program_has pointer TITLE X Y | program_has keyboard TITLE: true when the
# program's own Wayland log ($work/app.log, WAYLAND_DEBUG) shows it has the
# pointer at that surface position of the toplevel so titled, or the
# keyboard focus there; sets `seen` to what it has.
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program_has() {
  local status=0
  seen=$(python3 "$e2e_dir/wayland_log.py" "$work/app.log" "$@") || status=$?
  return "$status"
}

# make_wine_prefix: makes the wine prefix $WINEPREFIX with $wine64 and waits
# until $wineserver is done with it; sets prefix_made for the clean-up. Wine
# makes a new prefix on its first start, before it runs what it was asked
# to; under load that run of wineboot sometimes fails once the prefix is
# complete ("ShellExecuteEx failed: Internal error"), so the prefix's own
# files and wine's report of it decide, not that exit status.
make_wine_prefix() {
  echo "$name: making the prefix $WINEPREFIX"
  prefix_made=1
  local status=0
  timeout 300 "$wine64" wineboot --init >"$work/wineboot.log" 2>&1 || status=$?
  timeout 120 "$wineserver" -w || fail "wineboot did not finish"
  if [ ! -f "$WINEPREFIX/system.reg" ] || [ ! -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] ||
     ! grep -q 'has been updated' "$work/wineboot.log"; then
    cat "$work/wineboot.log" >&2
    fail "wineboot --init (status $status) made no complete prefix"
  fi
  [ "$status" -eq 0 ] || echo "$name: wineboot ended with status $status once the prefix was complete"
  x86_64-w64-mingw32-gcc -municode -O2 -Wall -Wextra -Werror -o "$work/window_state.exe" \
    "$(dirname "${BASH_SOURCE[0]}")/window_state.c" -ldwmapi || fail "building window_state.exe"
}

# winpath FILE: the Windows name of a file here; a new wine prefix maps
# drive Z: to /. Made here, not asked of wine's winepath while other wine
# programs run.
winpath() { printf 'Z:%s' "${1//\//\\}"; }
