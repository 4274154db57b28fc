# Windows on the X display and the operator's hands on them: windows found
# by title, activated, clicked where a control of the main window is (found
# by name in the control table), closed, and their placement on the screen.
# Sourced by desktop.sh, whose fail and wait_for it uses.
#
# Reads: control_places (the control_places program of this machine's
#   build: display.sh's install_program sets it, a test given no build sets
#   it itself), control_scale (the window's pixels to a point; 1 unless set),
#   close_activation (how close_and_expect_success activates the window;
#   activate unless set), window_manager, screen_width and screen_height.
# Sets: main_title (the main window's title, a regular expression), control
#   (control_at: X and Y), frame_seen, frame_x, frame_y, frame_width and
#   frame_height (frame_is_centred).

main_title='^Tranchex RZ10 \(i=28\) V1\.1b$'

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

# control_at NAME [up|down]: sets `control` to where a control of the main
# window is clicked, in the window's pixels at control_scale: its centre, or
# a spin field's up or down arrow, which sit at its right end, up above down,
# their centres a quarter of the field's height in from its right end and
# from its top (up) or bottom (down). The places are the control table's,
# printed by control_places.
control_scale=${control_scale:-1}
control_at() {
  local table="$work/control-places.txt" row x y width height inset
  if [ ! -s "$table" ]; then
    [ -x "${control_places:-}" ] || fail "no control_places program at '${control_places:-}' (built beside the tests)"
    "$control_places" >"$table" || fail "$control_places failed"
  fi
  row=$(awk -v name="$1" '$1 == name { print $2 * s, $3 * s, $4 * s, $5 * s }' s="$control_scale" "$table")
  [ -n "$row" ] || fail "no control $1 in the control table"
  read -r x y width height <<<"$row"
  inset=$((height / 4))
  case ${2:-centre} in
    centre) control=("$((x + width / 2))" "$((y + height / 2))") ;;
    up) control=("$((x + width - inset))" "$((y + inset))") ;;
    down) control=("$((x + width - inset))" "$((y + height - inset))") ;;
    *) fail "control_at: no part $2 of a control" ;;
  esac
}

# click_control WINDOW NAME [up|down]: a click on a control, as control_at
# finds it.
click_control() {
  control_at "$2" "${3:-}"
  click "$1" "${control[@]}"
}

# Closes the main window with Alt+F4 as an operator does; the program must
# end on its own with status 0. The window is activated by
# $close_activation (activate unless a test sets another).
close_and_expect_success() {
  "${close_activation:-activate}" "$1"
  xdotool key --clearmodifiers alt+F4
  expect_success_after Alt+F4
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
