# The Wayland compositors of the end-to-end tests: a headless sway, or
# Weston on desktop.sh's X display, each with its own runtime folder, and
# what the program's own Wayland log says it has. Sourced after desktop.sh,
# whose work, started, fail and wait_for it uses.
#
# Reads: DISPLAY (weston_start: the X display it shows on).
# Sets: compositor (the compositor's runtime folder); with sway_start ipc
#   (sway's IPC socket), WAYLAND_DISPLAY and XDG_RUNTIME_DIR (the clients'
#   own, $work/runtime); with weston_start weston_display (its socket).

# sway_start: a headless sway with a 1280x1024 output, without XWayland, a
# bar, helper programs, borders or key repeat.
sway_start() {
  compositor="$work/compositor"
  mkdir -m 700 "$compositor"
  # sway refuses to run as root, so under root it runs as nobody, which may
  # only pass through the scratch folder.
  local as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$work"
    chown 65534:65534 "$compositor"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${as_user[@]}" test -w "$compositor" \
      || fail "nobody cannot reach $compositor: a TMPDIR that others may pass through is needed"
  fi
  # No borders or title bars: sway adds them only once the decoration is
  # agreed, after the window is first shown, and would then move its content.
  # No key repeat: a release passed on late under load would type a key twice.
  cat >"$work/sway.config" <<'CONFIG'
input type:keyboard repeat_rate 0
input type:keyboard repeat_delay 60000
xwayland disable
swaynag_command -
default_border none
default_floating_border none
output HEADLESS-1 resolution 1280x1024 position 0 0
CONFIG
  chmod 644 "$work/sway.config"
  env XDG_RUNTIME_DIR="$compositor" HOME="$compositor" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman "${as_user[@]}" sway --config "$work/sway.config" >"$work/sway.log" 2>&1 &
  started $! "the compositor"
  wait_for "the compositor's sockets" compositor_socket 'sway-ipc.*.sock'
  wait_for "the compositor's sockets" compositor_socket 'wayland-[0-9]'
  ipc=$(compositor_socket 'sway-ipc.*.sock')
  # An absolute path: the clients keep a runtime folder of their own.
  export WAYLAND_DISPLAY
  WAYLAND_DISPLAY=$(compositor_socket 'wayland-[0-9]')
  export XDG_RUNTIME_DIR="$work/runtime"
}
# compositor_socket GLOB: the compositor's socket of that name.
compositor_socket() {
  local f
  for f in "$compositor"/$1; do
    [ -S "$f" ] && echo "$f" && return 0
  done
  return 1
}

# weston_start WIDTH HEIGHT: Weston on its X11 backend, its output of that
# size, one plain colour behind the window and no panel (the title bar is
# then the only long run of its colour on the screen), no key repeat; its
# window on the X server activated.
weston_start() {
  compositor="$work/compositor"
  mkdir -m 700 "$compositor"
  # No key repeat: a release that the X11 backend passes on late under load
  # would otherwise type a key twice (seen: "Weeston.RZ10").
  cat >"$work/weston.ini" <<'INI'
[shell]
background-color=0xff203040
panel-position=none

[keyboard]
repeat-rate=0
repeat-delay=60000
INI
  env XDG_RUNTIME_DIR="$compositor" weston --backend=x11-backend.so --use-pixman \
    --width="$1" --height="$2" \
    --socket=wayland-tranchex --idle-time=0 --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
  started $! "the compositor"
  weston_display="$compositor/wayland-tranchex"
  wait_for "the compositor's socket" test -S "$weston_display"
  wait_for "the compositor's window on the X server" has_weston_window
  activate "$(weston_window)"
}
# Found by its class: xdotool does not read the name Weston gives it.
weston_window() { xdotool search --onlyvisible --class '^Weston Compositor$' 2>/dev/null | head -n 1; }
has_weston_window() { [ -n "$(weston_window)" ]; }

# program_has pointer TITLE X Y | program_has keyboard TITLE: true when the
# program's own Wayland log ($work/app.log, WAYLAND_DEBUG) shows it has the
# pointer at that surface position of the toplevel so titled, or the
# keyboard focus there; sets `seen` to what it has.
program_has() {
  local status=0
  seen=$(python3 "$e2e_dir/wayland_log.py" "$work/app.log" "$@") || status=$?
  return "$status"
}
