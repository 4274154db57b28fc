# What the Windows zip holds, checked before its program runs: its files,
# the README's and licence's texts, the program's version resource, and
# that the program names no folder of the machines that built it and its
# Qt. Sourced by run-wine after desktop.sh, whose work and fail it uses.
#
# windows_zip_check ZIP BUILD: unpacks ZIP (packaging/build-windows made it
# in the Windows build folder BUILD) into the scratch folder and checks it.
# Sets top (the unpacked folder) and qt_recorded (the prefix the program's
# Qt libraries record from the machine that built that Qt).
windows_zip_check() {
  local zip=$1 build=$2 contents expected_contents release field numeric wanted qt_prefix named
  echo "wine: unpacking $zip"
  mkdir -p "$work/unpacked"
  (cd "$work/unpacked" && cmake -E tar xf "$zip") || fail "unpacking $zip"
  top="$work/unpacked/$(basename "$zip" .zip)"
  [ -d "$top" ] || fail "the zip has no folder $(basename "$zip" .zip)"
  contents=$(cd "$top" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
  expected_contents="./LICENSE.txt ./Qt-licences ./Qt-licences/GPL-3.0-only.txt ./Qt-licences/LGPL-3.0-only.txt \
./Qt-licences/THIRD-PARTY.txt ./README.txt ./RZ10-TX-Info-PDFs \
./RZ10-TX-Info-PDFs/Tranchex-Bedienungsanleitung-Manual.pdf ./tranchex.exe "
  [ "$contents" = "$expected_contents" ] || fail "the zip holds: $contents"
  [ -d "$top/RZ10-TX-Info-PDFs" ] || fail "RZ10-TX-Info-PDFs is not a folder"
  pdfinfo "$top/RZ10-TX-Info-PDFs/Tranchex-Bedienungsanleitung-Manual.pdf" >/dev/null || fail "the zip's manual is no PDF"
  grep -q 'Windows 10 or 11' "$top/README.txt" || fail "README.txt does not name the Windows versions"
  grep -q 'RZ10-TX-Info-PDFs' "$top/README.txt" || fail "README.txt does not name the documents' folder"
  # Notepad before Windows 10 1809 shows LF-only text as one line.
  [ "$(grep -c $'\r$' "$top/README.txt")" -eq "$(wc -l <"$top/README.txt")" ] || fail "README.txt is not in CR LF lines"
  grep -q 'Permission is hereby granted' "$top/LICENSE.txt" || fail "LICENSE.txt lacks the licence terms"
  # Explorer's properties show the release from the version resource.
  release=$(cat "$e2e_dir/../../VERSION")
  for field in FileVersion ProductVersion; do
    strings -el "$top/tranchex.exe" | grep -A1 -x "$field" | grep -qx "$release" ||
      fail "tranchex.exe has no $field $release"
  done
  # Inventory tools tell releases apart by the numeric version: the
  # installer's with a fourth 0 (1.1b -> 1.1.2.0), for the file and the product.
  numeric=$(python3 - "$top/tranchex.exe" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
if at < 0:
    sys.exit("no fixed version information")
ms, ls, product_ms, product_ls = struct.unpack_from("<IIII", data, at + 8)
print(f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF} {product_ms >> 16}.{product_ms & 0xFFFF}."
      f"{product_ls >> 16}.{product_ls & 0xFFFF}")
PY
  )
  wanted=$(cmake -DRELEASE="$release" -P "$e2e_dir/../packaging/msi_version_one.cmake" | sed -n 's/^-- //p').0
  [ "$numeric" = "$wanted $wanted" ] || fail "tranchex.exe's numeric file and product versions are $numeric, not $wanted"

  # The program names no folder of the machines that built it: this build's
  # (its configuration names them) nor those Qt's libraries record from the
  # machine that built that Qt (a packed Qt may come from another).
  cache_entry() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
  [ -f "$build/CMakeCache.txt" ] || fail "$build holds no CMakeCache.txt"
  qt_prefix=$(cache_entry Qt6_DIR)
  qt_prefix=${qt_prefix%/lib/cmake/Qt6}
  qt_recorded=$(grep -aoE 'qt_prfxpath=[^[:cntrl:]]+' "$qt_prefix/lib/libQt6Core.a" | head -n1 | cut -d= -f2-)
  [ -n "$qt_recorded" ] || fail "$qt_prefix/lib/libQt6Core.a records no prefix"
  named=$(python3 - "$top/tranchex.exe" "$build" "$(cache_entry CMAKE_HOME_DIRECTORY)" "$qt_prefix" \
    "$(dirname "$qt_prefix")" "$qt_recorded" "$(dirname "$qt_recorded")" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
print(" ".join(f for f in dict.fromkeys(sys.argv[2:]) if f.encode() in data or f.encode("utf-16-le") in data))
PY
  )
  [ -z "$named" ] || fail "tranchex.exe names the build machine's folders $named"
  echo "wine: tranchex.exe names none of the build's folders nor $(dirname "$qt_recorded"), where its Qt was built"
}
