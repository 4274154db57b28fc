# A minimal Debian 12, as `debootstrap --variant=minbase bookworm` makes it
# (a panel PC or a thin desktop before anything is added), to install the
# packages in and run their programs. Sourced after desktop.sh, whose `name`,
# scratch folder ($work), fail and clean-up it uses. Needs root (chroot,
# mounts), debootstrap and wget; another architecture's root also needs
# qemu-user-static (scripts/install-deps installs them).
#
#   minimal_root_arch=arm64      (before minimal_root_prepare; default: this
#                                machine's) a root of another architecture,
#                                run through qemu
#   minimal_root_prepare         sets minimal_root_tar to a tarball of a fresh
#                                root: made by debootstrap from the mirror this
#                                machine's apt uses for bookworm, or taken from
#                                the cache, ${XDG_CACHE_HOME:-~/.cache}/tranchex/
#                                minimal-root/KEY.tar ($TRANCHEX_MINIMAL_ROOT_CACHE
#                                for another folder), the key made of suite,
#                                variant, mirror, architecture and the recipe
#                                below. Where no root can be made (not root, no
#                                archive reachable) it prints "$name: skipped:
#                                REASON" and exits 77.
#   minimal_root_unpack DIR      a fresh root in DIR from the tarball; removed
#                                by the clean-up, also when the test fails
#   minimal_root_run DIR [VAR=VALUE...] COMMAND [ARG...]
#                                COMMAND inside, in a chroot, from /root with
#                                HOME=/root, LANG=C.UTF-8, the VARs given and
#                                DISPLAY, DBUS_SESSION_BUS_ADDRESS and
#                                XDG_RUNTIME_DIR where they are set; its status
#   minimal_root_start DIR [VAR=VALUE...] COMMAND [ARG...]
#                                the same in the background, its output in
#                                $work/app.log; sets app_pid (as desktop.sh's
#                                start_program does: stopped by the clean-up,
#                                and a wait fails when it ends)
#   minimal_root_install DIR DEB...
#                                `apt-get install --no-install-recommends` of
#                                the package files inside, their dependencies
#                                from the archive (exits 77 as above when the
#                                archive cannot be reached)
#   minimal_root_shared=(FOLDER...)
#                                host folders each command sees at the same
#                                path inside (output folders, say); the X
#                                server's socket folder and XDG_RUNTIME_DIR
#                                (the session and accessibility buses) are
#                                shared whenever DISPLAY or XDG_RUNTIME_DIR is set
#
# Each command runs in a mount namespace of its own, where /proc, a fresh
# /dev/pts and /dev/shm and the shared folders are mounted: they are gone
# with the command, so nothing is left mounted on this machine whatever
# happens to the test. A root of another architecture runs in a user
# namespace of its own too, with qemu registered for its programs in that
# namespace's binfmt_misc (the kernel's own table is left alone).

minimal_root_suite=bookworm
minimal_root_variant=minbase
minimal_root_arch=${minimal_root_arch:-$(dpkg --print-architecture)}
minimal_root_shared=()
minimal_root_dirs=()

minimal_root_skip() {
  echo "$name: skipped: $*"
  passed=1
  exit 77
}

# The mirror this machine's apt fetches the suite's main component from,
# and each source of the suite and its updates (deb URI SUITE main lines).
minimal_root_sources() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' 'Component: main' |
    sed 's|/* | |' | awk -v suite="$minimal_root_suite" '$2 == suite || index($2, suite "-") == 1 {print "deb " $1 " " $2 " main"}' |
    sort -u
}
minimal_root_mirror() {
  minimal_root_sources | awk -v suite="$minimal_root_suite" '$3 == suite {print $2; exit}'
}

# apt's proxy on this machine, for debootstrap and the root's apt alike.
minimal_root_proxy() {
  local proxy=""
  eval "$(apt-config shell proxy Acquire::http::Proxy)"
  printf '%s' "$proxy"
}

# The recipe of a root, part of its key: a change here makes a new one.
minimal_root_make() {
  local target=$1 mirror=$2
  local foreign=()
  [ "$minimal_root_arch" = "$(dpkg --print-architecture)" ] || foreign=(--foreign)
  debootstrap "${foreign[@]}" --arch="$minimal_root_arch" --variant="$minimal_root_variant" \
    "$minimal_root_suite" "$target" "$mirror" >"$work/debootstrap.log" 2>&1 || return 1
  if [ "${#foreign[@]}" -gt 0 ]; then
    # In the user namespace no device can be made: debootstrap leaves them
    # to a container's, and the first stage made them.
    minimal_root_run "$target" container=lxc /debootstrap/debootstrap --second-stage \
      >>"$work/debootstrap.log" 2>&1 || return 1
  fi
  # The suite, its updates and security fixes as this machine reaches them.
  minimal_root_sources >"$target/etc/apt/sources.list"
  # A chroot has no services to start.
  printf '#!/bin/sh\nexit 101\n' >"$target/usr/sbin/policy-rc.d"
  chmod 755 "$target/usr/sbin/policy-rc.d"
  rm -rf "$target/var/cache/apt/archives/"*.deb "$target/var/lib/apt/lists/"*
}

minimal_root_prepare() {
  [ "$(id -u)" -eq 0 ] || minimal_root_skip "a minimal root needs root (chroot, mounts)"
  command -v debootstrap >/dev/null || fail "debootstrap is missing (scripts/install-deps)"
  minimal_root_check_emulator
  local mirror
  mirror=$(minimal_root_mirror)
  [ -n "$mirror" ] || minimal_root_skip "apt on this machine has no source of $minimal_root_suite main"
  local key
  key=$(printf '%s\n' "$minimal_root_suite" "$minimal_root_variant" "$mirror" "$minimal_root_arch" \
    "$(minimal_root_sources)" "$(declare -f minimal_root_make)" | sha256sum | cut -c1-16)
  local cache=${TRANCHEX_MINIMAL_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tranchex/minimal-root}
  minimal_root_tar="$cache/$minimal_root_suite-$minimal_root_variant-$minimal_root_arch-$key.tar"
  if [ -f "$minimal_root_tar" ]; then
    echo "$name: the $minimal_root_arch root from the cache, $minimal_root_tar"
    return 0
  fi
  minimal_root_reachable "$mirror"
  echo "$name: making a $minimal_root_variant $minimal_root_suite root for $minimal_root_arch from $mirror"
  local target="$work/minimal-root-new"
  minimal_root_dirs+=("$target")
  mkdir -p "$cache"
  local started=$SECONDS
  https_proxy=$(minimal_root_proxy) http_proxy=$(minimal_root_proxy) minimal_root_make "$target" "$mirror" || {
    tail -n 30 "$work/debootstrap.log" >&2
    fail "debootstrap did not make the root (log: $work/debootstrap.log)"
  }
  # Written aside and renamed, so a test started meanwhile never takes half of it.
  tar --numeric-owner -C "$target" -cf "$minimal_root_tar.$$" . || fail "packing the root"
  mv "$minimal_root_tar.$$" "$minimal_root_tar"
  rm -rf --one-file-system "$target"
  echo "$name: made the root in $((SECONDS - started)) s, cached as $minimal_root_tar"
}

# The archive answers, or the test is skipped: an archive out of reach (no
# network, or a proxy's 5xx answer) is the machine's, not the package's.
minimal_root_reachable() {
  local status=0 answer
  answer=$(https_proxy=$(minimal_root_proxy) http_proxy=$(minimal_root_proxy) \
    wget -S -O /dev/null --tries=2 --timeout=30 "$1/dists/$minimal_root_suite/Release" 2>&1) || status=$?
  [ "$status" -ne 0 ] || return 0
  local code
  code=$(awk '$1 ~ /^HTTP\// {code = $2} END {print code}' <<<"$answer")
  if [ "$status" -eq 4 ] || [[ $code == 5* ]]; then
    minimal_root_skip "no Debian archive reachable at $1 (wget status $status${code:+, HTTP $code})"
  fi
  fail "fetching $1/dists/$minimal_root_suite/Release: wget status $status${code:+, HTTP $code}"
}

minimal_root_foreign() { [ "$minimal_root_arch" != "$(dpkg --print-architecture)" ]; }

# Another architecture's programs are run by qemu through Debian's own
# binfmt_misc entry for it.
minimal_root_check_emulator() {
  minimal_root_foreign || return 0
  local qemu
  qemu=$(dpkg-architecture -a "$minimal_root_arch" -qDEB_HOST_GNU_CPU 2>/dev/null)
  minimal_root_binfmt="/usr/lib/binfmt.d/qemu-$qemu.conf"
  [ -f "$minimal_root_binfmt" ] || fail "no $minimal_root_binfmt (qemu-user-static, scripts/install-deps --arm64)"
}

minimal_root_unpack() {
  local dir=$1
  [ -n "${minimal_root_tar:-}" ] || fail "minimal_root_unpack before minimal_root_prepare"
  minimal_root_dirs+=("$dir")
  mkdir -p "$dir"
  tar --numeric-owner -C "$dir" -xf "$minimal_root_tar" || fail "unpacking $minimal_root_tar"
}

# What a command inside sees of this machine: its shared folders, and the
# environment the chroot's command is started with.
minimal_root_command() {
  local dir=$1
  shift
  local shared=("${minimal_root_shared[@]}")
  local environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8)
  if [ -n "${DISPLAY:-}" ]; then
    shared+=(/tmp/.X11-unix)
    environment+=("DISPLAY=$DISPLAY")
  fi
  if [ -n "${XDG_RUNTIME_DIR:-}" ]; then
    shared+=("$XDG_RUNTIME_DIR")
    environment+=("XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR")
  fi
  [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || environment+=("DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS")
  minimal_root_argv=("$dir" "${#shared[@]}" "${shared[@]}" "${environment[@]}" "$@")
}

# Run inside the new namespaces: mounts, then the chroot. Arguments: DIR,
# the number of shared folders, the folders, then env's arguments.
# shellcheck disable=SC2016
minimal_root_inside='
  set -e
  dir=$1 count=$2
  shift 2
  mount -t proc proc "$dir/proc"
  if [ -n "${MINIMAL_ROOT_BINFMT:-}" ]; then
    mount -t binfmt_misc binfmt_misc "$dir/proc/sys/fs/binfmt_misc"
    printf "%s" "$MINIMAL_ROOT_BINFMT" >"$dir/proc/sys/fs/binfmt_misc/register"
  fi
  mount -t tmpfs -o mode=1777 tmpfs "$dir/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$dir/dev/pts"
  mount --bind "$dir/dev/pts/ptmx" "$dir/dev/ptmx"
  while [ "$count" -gt 0 ]; do
    mkdir -p "$dir$1"
    mount --bind "$1" "$dir$1"
    shift
    count=$((count - 1))
  done
  exec chroot "$dir" /usr/bin/env -i -C /root "$@"
'

# minimal_root_enter ARGV...: the namespaces round minimal_root_inside; for
# another architecture in the background (sets minimal_root_entered).
minimal_root_enter() {
  if ! minimal_root_foreign; then
    exec unshare --mount --propagation private -- /bin/bash -c "$minimal_root_inside" minimal-root "$@"
  fi
  # Every user and group id maps to itself, so that files keep their owners;
  # the maps can only be written from outside once the namespace exists, and
  # the command waits for them on a pipe before it starts (its capabilities
  # inside come from that start). The binfmt entry is Debian's, with qemu
  # opened at registration (flag F), as the root has no qemu of its own.
  local gate
  gate=$(mktemp -u "$work/minimal-root-gate.XXXXXX")
  mkfifo "$gate"
  local binfmt
  binfmt=$(grep -v '^#' "$minimal_root_binfmt" | head -n 1)
  [[ ${binfmt##*:} == *F* ]] || binfmt+=F
  MINIMAL_ROOT_BINFMT=$binfmt unshare --user --mount --pid --fork --kill-child --propagation private -- \
    /bin/bash -c 'read -r _ <"$1" && rm -f "$1" && shift && exec /bin/bash -c "$0" minimal-root "$@"' \
    "$minimal_root_inside" "$gate" "$@" &
  minimal_root_entered=$!
  local own deadline=$((SECONDS + step_timeout))
  own=$(readlink /proc/self/ns/user)
  until [ "$(readlink "/proc/$minimal_root_entered/ns/user" 2>/dev/null)" != "$own" ]; do
    kill -0 "$minimal_root_entered" 2>/dev/null || fail "unshare ended before its user namespace was made"
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for the user namespace"
    sleep 0.05
  done
  echo "0 0 4294967295" >"/proc/$minimal_root_entered/uid_map"
  echo "0 0 4294967295" >"/proc/$minimal_root_entered/gid_map"
  timeout "$step_timeout" /bin/sh -c 'echo go >"$1"' minimal-root "$gate" ||
    fail "the command in the root did not start"
}

minimal_root_run() {
  minimal_root_command "$@"
  if ! minimal_root_foreign; then
    (minimal_root_enter "${minimal_root_argv[@]}")
    return
  fi
  minimal_root_enter "${minimal_root_argv[@]}"
  wait "$minimal_root_entered"
}

minimal_root_start() {
  minimal_root_command "$@"
  if ! minimal_root_foreign; then
    (minimal_root_enter "${minimal_root_argv[@]}") >"$work/app.log" 2>&1 &
    app_pid=$!
    return
  fi
  minimal_root_enter "${minimal_root_argv[@]}" >"$work/app.log" 2>&1
  app_pid=$minimal_root_entered
}

minimal_root_install() {
  local dir=$1
  shift
  local inside=() deb
  mkdir -p "$dir/tmp/packages"
  for deb in "$@"; do
    cp "$deb" "$dir/tmp/packages/"
    inside+=("/tmp/packages/$(basename "$deb")")
  done
  local proxy apt_options=()
  proxy=$(minimal_root_proxy)
  [ -z "$proxy" ] || apt_options=(-o "Acquire::http::Proxy=$proxy")
  echo "$name: apt-get install --no-install-recommends ${inside[*]}"
  local started=$SECONDS
  minimal_root_run "$dir" apt-get "${apt_options[@]}" --error-on=any update >"$work/apt-update.log" 2>&1 || {
    cat "$work/apt-update.log" >&2
    grep -q '^[EW]: Failed to fetch' "$work/apt-update.log" &&
      minimal_root_skip "the root's apt reaches no archive (log above)"
    fail "apt-get update in the root"
  }
  minimal_root_run "$dir" DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" install -y \
    --no-install-recommends "${inside[@]}" >"$work/apt-install.log" 2>&1 || {
    tail -n 40 "$work/apt-install.log" >&2
    fail "apt-get install --no-install-recommends ${inside[*]} in the root"
  }
  echo "$name: installed with $(grep -c '^Setting up ' "$work/apt-install.log") packages in $((SECONDS - started)) s"
}

minimal_root_clean_up() {
  local dir
  for dir in "${minimal_root_dirs[@]}"; do
    rm -rf --one-file-system "$dir"
  done
}
cleanup_hooks+=(minimal_root_clean_up)
