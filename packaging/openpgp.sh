# Sourced by the release scripts that sign with the release's OpenPGP key
# (packaging/sign-release, packaging/apt-repository). The key is the release
# manager's and never part of the project; it is named by one of:
#
#   TRANCHEX_RELEASE_KEY=ID         a secret key in the signer's own keyring
#                                   ($GNUPGHOME, by default ~/.gnupg), by its
#                                   fingerprint, key id or user id
#   TRANCHEX_RELEASE_KEY_FILE=FILE  an exported secret key, read into a
#                                   keyring of its own for the signing only
#
# and TRANCHEX_RELEASE_KEY_PASSPHRASE_FILE=FILE gives its passphrase where
# gpg-agent cannot ask for it (a build without a terminal).

# openpgp_init: sets openpgp_key to the signing key's fingerprint, or to ""
# when no key is given; exits on a key that cannot sign. The caller runs
# openpgp_done on exit.
openpgp_init() {
  openpgp_key="" openpgp_home=""
  openpgp_gpg=(gpg --batch --no-tty --quiet)
  if [ -n "${TRANCHEX_RELEASE_KEY_PASSPHRASE_FILE:-}" ]; then
    openpgp_gpg+=(--pinentry-mode loopback --passphrase-file "$TRANCHEX_RELEASE_KEY_PASSPHRASE_FILE")
  fi
  local wanted
  if [ -n "${TRANCHEX_RELEASE_KEY_FILE:-}" ]; then
    openpgp_home=$(mktemp -d "${TMPDIR:-/tmp}/tranchex-release-key.XXXXXX")
    openpgp_gpg+=(--homedir "$openpgp_home")
    "${openpgp_gpg[@]}" --import "$TRANCHEX_RELEASE_KEY_FILE" 2>"$openpgp_home/import.log" || {
      cat "$openpgp_home/import.log" >&2
      echo "$0: cannot read the release key from $TRANCHEX_RELEASE_KEY_FILE" >&2
      exit 1
    }
    wanted=""
  elif [ -n "${TRANCHEX_RELEASE_KEY:-}" ]; then
    wanted=$TRANCHEX_RELEASE_KEY
  else
    return 0
  fi
  # The first secret key that matches; a public key alone cannot sign.
  openpgp_key=$("${openpgp_gpg[@]}" --with-colons --list-secret-keys -- ${wanted:+"$wanted"} 2>/dev/null |
    awk -F: '$1 == "sec" { sec = 1 } sec && $1 == "fpr" { print $10; exit }') || true
  if [ -z "$openpgp_key" ]; then
    echo "$0: no secret key ${wanted:-in $TRANCHEX_RELEASE_KEY_FILE} to sign with" >&2
    exit 1
  fi
  # Verifiers check against the project's public key file.
  if ! "${openpgp_gpg[@]}" --show-keys --with-colons "$root/packaging/release-key.asc" 2>/dev/null |
       grep -q "^fpr:.*:$openpgp_key:"; then
    echo "note: the release key $openpgp_key is not the one in packaging/release-key.asc;" \
      "publish its public key with the release" >&2
  fi
}

# openpgp_sign detach|clear IN OUT: an armoured signature of IN made with
# the release key, written to OUT.
openpgp_sign() {
  local how=--detach-sign
  [ "$1" = clear ] && how=--clearsign
  rm -f "$3"
  "${openpgp_gpg[@]}" --armor --digest-algo SHA512 --local-user "$openpgp_key" "$how" --output "$3" "$2"
}

# openpgp_export_public FILE: the release key's public part, armoured.
openpgp_export_public() {
  "${openpgp_gpg[@]}" --armor --export "$openpgp_key" >"$1"
}

# openpgp_done: the key file's keyring and its agent go again.
openpgp_done() {
  if [ -n "${openpgp_home:-}" ]; then
    gpgconf --homedir "$openpgp_home" --kill gpg-agent 2>/dev/null || true
    rm -rf "$openpgp_home"
    openpgp_home=""
  fi
}
