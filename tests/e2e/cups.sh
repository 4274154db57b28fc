# Shared by the printing tests: a private CUPS server with cups-pdf queues,
# and what the server recorded of the jobs. Sourced after desktop.sh, whose
# work, started, fail and wait_for it uses; the caller calls
# cups_check_tools, cups_start (before anything else is made in the scratch
# folder: it may move it to a shorter path), then cups_queue for each queue.
# Needs root: the cups-pdf backend refuses to run otherwise.
#
# Sets: job_timeout (seconds a job may take); with cups_start work (anew,
#   where the old path is too long for a socket), cups (the server's
#   folder), CUPS_SERVER and HOME (a folder in the scratch folder).
#
# Nothing outside the scratch folder changes: the server has its own
# configuration, socket, spool, cache, state and logs, and is stopped by its
# process id. The backend still reads the system's /etc/cups/cups-pdf.conf
# (its path is compiled in); every setting that would write outside the
# scratch folder is overridden by the queue's own PPD file.

unset LPDEST PRINTER CUPS_USER CUPS_ENCRYPTION
# A job passes three converters (PDF to PostScript and back through Ghostscript).
job_timeout=120
backend=/usr/lib/cups/backend/cups-pdf
model=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

# cups_check_tools [TOOL...]: the server, its tools and the backend are
# there, and the caller's own tools.
cups_check_tools() {
  local tool file
  for tool in /usr/sbin/cupsd lpadmin lpstat ipptool pdfinfo "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps)"
  done
  for file in "$backend" "$model"; do
    [ -e "$file" ] || fail "$file is missing (printer-driver-cups-pdf)"
  done
}

report_cups() {
  echo "--- jobs:"
  lpstat -W all -o 2>&1 || true
  echo "--- print server output:"
  cat "$work/cupsd.log" 2>/dev/null || true
  echo "--- last lines of the print server's log:"
  tail -n 40 "$cups/log/error_log" 2>/dev/null || true
  echo "--- cups-pdf logs:"
  tail -n 20 "$cups/backend"/log-*/* 2>/dev/null || true
}

# cups_start: the server on a socket in the scratch folder (sets cups and
# CUPS_SERVER, and HOME to a folder there).
cups_start() {
  # A Unix socket's path has room for 107 bytes.
  if [ "${#work}" -gt 60 ]; then
    rm -rf "$work"
    scratch_folder /tmp
  fi
  # The server runs its filters as the user lp, who must reach the spool
  # and the queues' PPD files inside.
  chmod 711 "$work"
  cups="$work/cups"
  mkdir -p "$cups/conf" "$cups/root" "$cups/spool/tmp" "$cups/cache" "$cups/state" "$cups/log" "$cups/backend"
  mkdir -p "$work/home"
  export HOME="$work/home"
  export CUPS_SERVER="$cups/sock"

  cat >"$cups/conf/cups-files.conf" <<EOF
ServerRoot $cups/root
RequestRoot $cups/spool
TempDir $cups/spool/tmp
CacheDir $cups/cache
StateDir $cups/state
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
Printcap $cups/printcap
SystemGroup root
FileDevice No
CreateSelfSignedCerts No
EOF
  # Only its own socket; no network, no sharing, no browsing; anyone on the
  # socket may do anything, and job names are readable by all.
  cat >"$cups/conf/cupsd.conf" <<EOF
LogLevel debug
MaxLogSize 0
Listen $cups/sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  /usr/sbin/cupsd -t -c "$cups/conf/cupsd.conf" -s "$cups/conf/cups-files.conf" >"$work/cupsd-check.log" 2>&1 || {
    cat "$work/cupsd-check.log" >&2
    fail "the print server's configuration"
  }

  # The backend's relative folders (see queue_ppd) start from here.
  (
    cd "$cups/backend"
    exec /usr/sbin/cupsd -f -c "$cups/conf/cupsd.conf" -s "$cups/conf/cups-files.conf"
  ) >"$work/cupsd.log" 2>&1 &
  started $! "the print server"
  server_running() { lpstat -r | grep -qx 'scheduler is running'; }
  wait_for "the print server" server_running
  echo "$name: print server on $CUPS_SERVER"
}

# cups-pdf reads its settings from /etc/cups/cups-pdf.conf, then from the
# queue's PPD file. A PPD value cannot hold a slash, so the output, spool,
# log and temporary folders are given relative to the backend's working
# folder, which is the server's: the server is started from $cups/backend.
# The backend cannot create relative folders (it crashes), so they are made here.
queue_ppd() {
  local queue=$1
  mkdir -p "$cups/backend/out-$queue" "$cups/backend/spool-$queue" "$cups/backend/log-$queue" \
    "$cups/backend/tmp-$queue"
  local options=""
  local setting folder
  for setting in Out:out Spool:spool Log:log GSTmp:tmp; do
    folder="${setting#*:}-$queue"
    setting="${setting%%:*}"
    options+="*OpenUI *$setting/$setting: PickOne\n*Default$setting: $folder\n"
    options+="*$setting $folder/$folder: \"\"\n*CloseUI: *$setting\n\n"
  done
  sed "s|^\*CloseGroup: General|$options*CloseGroup: General|" "$model" >"$cups/$queue.ppd"
}

# cups_queue QUEUE [LPADMIN_OPTION...]: a cups-pdf queue writing into the
# scratch folder.
cups_queue() {
  local queue=$1
  shift
  queue_ppd "$queue"
  # Debian's cups-pdf takes PostScript only, so the server turns a PDF job
  # into PostScript first; through Ghostscript (the default) the fonts lose
  # their text, through Cairo they keep it and the PDF written reads back as
  # text.
  lpadmin -p "$queue" -E -v cups-pdf:/ -P "$cups/$queue.ppd" -o pdftops-renderer-default=pdftocairo "$@" \
    2>>"$work/lpadmin.log" || fail "adding the queue $queue"
  # Without its folders the backend would write to the system's.
  grep -qx "[*]DefaultOut: out-$queue" "$cups/root/ppd/$queue.ppd" || fail "the queue $queue lost its output folder"
}

# IPP attributes of the queue's completed jobs, one "name = value" a line.
completed_jobs() {
  local queue=$1
  cat >"$work/get-jobs.test" <<'EOF'
{
  OPERATION Get-Jobs
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR keyword which-jobs completed
  ATTR keyword requested-attributes job-id,job-name,job-state,job-impressions-completed
  STATUS successful-ok
}
EOF
  # The socket's path as the host of the URI: slashes encoded.
  ipptool -tv "ipp://${CUPS_SERVER//\//%2F}/printers/$queue" "$work/get-jobs.test" |
    sed -n 's/^ *\(job-[a-z-]*\) ([a-zA-Z]*) = \(.*\)$/\1 = \2/p'
}
job_completed() {
  completed_jobs "$1" | grep -qx 'job-state = completed'
}
