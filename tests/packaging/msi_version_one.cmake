# cmake -DRELEASE=... -P: prints the installer's version of one release.
# cmake -DMSI_VERSION=... -P: prints the ProductCode of an installer's version.
include("${CMAKE_CURRENT_LIST_DIR}/../../packaging/windows/msi-version.cmake")
if(DEFINED MSI_VERSION)
  tranchex_msi_product_code("${MSI_VERSION}" code)
  message(STATUS "${code}")
else()
  tranchex_msi_version("${RELEASE}" version)
  message(STATUS "${version}")
endif()
