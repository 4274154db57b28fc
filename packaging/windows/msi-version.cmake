# Windows Installer versions are numbers only (and compare the first three
# fields): the release's letter becomes a third field, its place in the
# alphabet, so that every later release gets a higher number:
# 1.1 -> 1.1.0, 1.1a -> 1.1.1, 1.1b -> 1.1.2.
function(tranchex_msi_version release out)
  if(NOT release MATCHES "^([0-9]+)\\.([0-9]+)([a-z]?)$")
    message(FATAL_ERROR "The release ${release} is not NUMBER.NUMBER with an optional small letter")
  endif()
  set(major "${CMAKE_MATCH_1}")
  set(minor "${CMAKE_MATCH_2}")
  set(letter "${CMAKE_MATCH_3}")
  set(place 0)
  if(NOT letter STREQUAL "")
    string(FIND "abcdefghijklmnopqrstuvwxyz" "${letter}" place)
    math(EXPR place "${place} + 1")
  endif()
  # The installer's limits: 255 for the first two fields.
  if(major GREATER 255 OR minor GREATER 255)
    message(FATAL_ERROR "The release ${release} is beyond Windows Installer's 255.255")
  endif()
  set(${out} "${major}.${minor}.${place}" PARENT_SCOPE)
endfunction()

# The installer's UpgradeCode, the same for every release: it ties them
# together as one product family.
set(TRANCHEX_UPGRADE_CODE 01519F8C-7216-43C9-AFF2-52A94ACB8DFE)

# One ProductCode per release, derived from the UpgradeCode and the
# installer's version, so that every build of a release names the same
# product and every release another.
function(tranchex_msi_product_code msi_version out)
  string(UUID code NAMESPACE ${TRANCHEX_UPGRADE_CODE} NAME "Tranchex ${msi_version}" TYPE SHA1 UPPER)
  set(${out} "${code}" PARENT_SCOPE)
endfunction()
