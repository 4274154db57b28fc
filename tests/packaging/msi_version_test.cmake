# cmake -P: the installer's numeric version for a table of releases, and
# the releases it must refuse (each refusal is run as a child cmake, as a
# fatal error ends the process).
include("${CMAKE_CURRENT_LIST_DIR}/../../packaging/windows/msi-version.cmake")

set(cases "1.1b=1.1.2" "1.1=1.1.0" "1.1a=1.1.1" "2.10z=2.10.26" "0.9c=0.9.3" "255.255y=255.255.25")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "=" ";" pair "${case}")
  list(GET pair 0 release)
  list(GET pair 1 expected)
  tranchex_msi_version("${release}" got)
  if(NOT got STREQUAL expected)
    string(APPEND failures "  ${release}: expected ${expected}, got ${got}\n")
  endif()
endforeach()

foreach(release "1.1B" "1.1bb" "1" "1.1.2" "v1.1" "1.1-b" "" "256.1" "1.256a")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DRELEASE=${release}"
            -P "${CMAKE_CURRENT_LIST_DIR}/msi_version_one.cmake"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    string(APPEND failures "  '${release}' was accepted as ${out}\n")
  elseif(NOT err MATCHES "The release")
    string(APPEND failures "  '${release}' failed without saying why: ${err}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "msi version:\n${failures}")
endif()
