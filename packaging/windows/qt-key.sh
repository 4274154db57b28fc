# Sourced by packaging/build-windows: the options of the static Qt for
# Windows and the key that names it, so that a Qt built or packed once is
# reused exactly while these stay the same.
# shellcheck source=../../scripts/dpkg-instance.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/dpkg-instance.sh"

# Only what the program uses. The +dfsg tarball lacks the wintab headers
# that tablet input needs. Direct2D stays on: without it the DirectWrite
# font engine that Widgets links against is left out.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_static_runtime=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
)

# windows_qt_key TOOLCHAIN_FILE: sets qt_deb_version, qt_version and key.
# The host's Qt tools (moc, rcc, uic) build the Windows Qt, so its source is
# the very version the host runs: this machine's own qt6-base-dev, whatever
# other architecture's is installed beside it.
windows_qt_key() {
  qt_deb_version=$(dpkg_instance qt6-base-dev '${source:Version}')
  [ -n "$qt_deb_version" ] || { echo "qt6-base-dev is not installed" >&2; return 1; }
  qt_version=${qt_deb_version%%+*}
  local compiler_version
  compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
  key=$( { echo "$qt_deb_version"; echo "$compiler_version"; printf '%s\n' "${qt_options[@]}"
           cat "$1"; } | sha256sum | cut -c1-12)
}
