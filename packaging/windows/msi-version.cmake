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
