# Sourced by the scripts that ask dpkg about a package. Once a second
# architecture's packages are installed (scripts/install-deps --arm64), a
# plain name such as qt6-base-dev means two instances: dpkg-query answers for
# each, one line after the other, and dpkg -L refuses the name as ambiguous.

# dpkg_instance NAME[:ARCH] FORMAT: prints dpkg-query's FORMAT (one line) for
# the installed instance of NAME for ARCH, by default this machine's own;
# an architecture-independent package ("all") serves any. Prints nothing
# when that instance is not installed.
dpkg_instance() {
  local name=${1%%:*} arch=${1#*:}
  [ "$arch" != "$1" ] || arch=$(dpkg --print-architecture)
  dpkg-query -W -f="\${Architecture}\t\${Status}\t$2\n" "$name" 2>/dev/null |
    awk -F'\t' -v arch="$arch" '($1 == arch || $1 == "all") && $2 == "install ok installed" {
      sub(/^[^\t]*\t[^\t]*\t/, ""); print; exit }'
}

# dpkg_installed NAME[:ARCH]: whether that instance is installed.
dpkg_installed() {
  [ -n "$(dpkg_instance "$1" '${binary:Package}')" ]
}
