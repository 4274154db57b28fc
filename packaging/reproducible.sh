# Sourced by the package builds, so that one commit gives the same bytes on
# any machine, in any folder, at any time. Needs `root` set to the project.
#
# SOURCE_DATE_EPOCH: taken from the environment when set, else the commit's
# date. Qt's rcc, CPack's archives (.deb and zip), wixl's installer and the
# Windows linker take every time stamp from it instead of the clock or a
# file's checkout time.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  if ! SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) || [ -z "$SOURCE_DATE_EPOCH" ]; then
    echo "$0: not a git checkout: set SOURCE_DATE_EPOCH to the release's time (seconds since 1970)" >&2
    exit 1
  fi
fi
export SOURCE_DATE_EPOCH
# Permissions of staged files and folders as a plain checkout has them.
umask 022

# No build folder's name in a shipped file: source and build paths as seen
# from the project (for __FILE__ and any debug information).
reproducible_flags() {
  printf -- '-ffile-prefix-map=%s/=%s ' "$root" "" "$1" ""
}
