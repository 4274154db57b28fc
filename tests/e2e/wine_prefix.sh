# A wine prefix of the test's own, for the Windows program, on desktop.sh's
# X display. Sourced after desktop.sh (and after cups.sh, which may move the
# scratch folder), whose work, fail, wait_for and windows' helpers it uses;
# the caller calls display_start, then wine_prefix_start.
#
# Reads: control_places and control_scale (windows.sh), DISPLAY.
# Sets: wine64 and wineserver (wine's programs), windows_tools (where
#   Windows' own are; wine_tool starts one), and with wine_prefix_start
#   HOME, WINEPREFIX, WINEARCH, WINEDEBUG and WINEDLLOVERRIDES (a prefix in
#   the scratch folder; nothing reaches the user's), prefix_made; also
#   close_activation=activate_by_picture (its windows are brought forward
#   by a click: activate_by_click says why).
# The prefix's wineserver is stopped by the clean-up, while the X server
# still runs.

wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
# Windows' own programs (reg, msiexec) are started by their path there:
# named alone, one is started through start.exe and ShellExecuteEx, which
# under load sometimes fails before it starts anything ("ShellExecuteEx
# failed: Internal error").
windows_tools='C:\windows\system32'
# wine_tool NAME ARG...: $windows_tools\NAME.exe with the ARGs.
wine_tool() { "$wine64" "$windows_tools\\$1.exe" "${@:2}"; }
close_activation=activate_by_picture
prefix_made=""

# wine_prefix_start: the prefix made (make_wine_prefix). The window asks for
# Arial, which Windows has; there the metric-compatible Liberation Sans
# stands in, as fontconfig has it on Linux.
wine_prefix_start() {
  mkdir -p "$work/home"
  export HOME="$work/home"
  export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
  # No downloads of wine's .NET and HTML engines, no first-run dialogs.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  make_wine_prefix
  wine_tool reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f \
    >"$work/reg.log" 2>&1 || fail "mapping Arial: $(cat "$work/reg.log")"
}
# A wineserver that outlives its last program by its few seconds and exits
# just as the next program connects resets that program's connection ("wine
# client error:0: recvmsg: Connection reset by peer"). Where a test runs one
# Windows program after another, the server is kept up between them:
# wine_server_keep starts one that stays until wine_server_settle stops it
# and everything it runs, and waits until it is gone.
wine_server_keep() { "$wineserver" -p >>"$work/wineserver.log" 2>&1; }
wine_server_settle() {
  "$wineserver" -k 2>/dev/null || true
  timeout 60 "$wineserver" -w 2>/dev/null || true
}
wine_prefix_stop() {
  if [ -n "$prefix_made" ]; then
    wine_server_settle
  fi
}
stop_hooks+=(wine_prefix_stop)

# activate_by_picture WINDOW: the main window activated by a click on its
# machine picture, which does nothing (activate_by_click says why). A window
# a dialog has just left takes the click only once the program has enabled
# it again: a click before that activates nothing, and wine leaves the focus
# on a hidden window of its own.
activate_by_picture() {
  wait_for "window $1 enabled" wine_window_enabled "$(xdotool getwindowname "$1")"
  control_at machineImage
  activate_by_click "$1" "${control[@]}"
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
  wine_tool reg add 'HKCR\.pdf' /ve /d Tranchex.TestViewer /f >/dev/null 2>&1 &&
    wine_tool reg add 'HKCR\Tranchex.TestViewer\shell\open\command' /ve \
      /d "cmd.exe /c cd > $(winpath "$viewer_saw") & rem \"%1\"" /f >/dev/null 2>&1 || fail "registering the test viewer"
  activate_by_picture "$1"
  click_control "$1" documentsLink
  wait_for "the document dialog" window_exists "$title"
  activate "$(window_named "$title")"
  xdotool type --delay 20 "$2"
  xdotool key Return
  wait_for "the document dialog to close" window_gone "$title"
  viewer_folder() { seen=$(tr -d '\r\n' <"$viewer_saw" 2>/dev/null) && [ -n "$seen" ]; }
  wait_for "the viewer to write its folder" viewer_folder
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
    "$e2e_dir/window_state.c" -ldwmapi || fail "building window_state.exe"
}

# winpath FILE: the Windows name of a file here; a new wine prefix maps
# drive Z: to /. Made here, not asked of wine's winepath while other wine
# programs run.
winpath() { printf 'Z:%s' "${1//\//\\}"; }
