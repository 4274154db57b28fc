# The X display of the end-to-end tests: the installed program, a private X
# server with a small window manager, a session bus and the accessibility
# bus, and the program started on them. Sourced by desktop.sh, whose work,
# started, fail and wait_for it uses.
#
# Reads: screen_width and screen_height (the X screen; a test may change
#   them between displays), program_runner.
# Sets: program (install_program: the installed program), control_places
#   (install_program: the build's control_places, unless the test set it),
#   DISPLAY, DBUS_SESSION_BUS_ADDRESS and window_manager (display_start),
#   XDG_RUNTIME_DIR (atspi_start), app_pid (start_program).

# install_program BUILD_DIR: installs the build into a scratch prefix (sets
# `program`; control_places, where not set, to the build's).
install_program() {
  control_places=${control_places:-$1/tests/e2e/control_places}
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

  session_bus_start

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

# session_bus_start: a session bus of its own, as a desktop has (sets
# DBUS_SESSION_BUS_ADDRESS): without one every Qt start would launch a bus
# that outlives it.
session_bus_start() {
  dbus-daemon --session --nofork --address="unix:path=$work/runtime/bus" >"$work/dbus.log" 2>&1 &
  started $! "the session bus"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/bus"
  wait_for "the session bus" test -S "$work/runtime/bus"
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
