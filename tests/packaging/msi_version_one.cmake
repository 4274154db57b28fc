# cmake -DRELEASE=... -P: prints the installer's version of one release.
include("${CMAKE_CURRENT_LIST_DIR}/../../packaging/windows/msi-version.cmake")
tranchex_msi_version("${RELEASE}" version)
message(STATUS "${version}")
