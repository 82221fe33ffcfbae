# The build's inputs from the system, each with the Debian package that brings it. One the
# build cannot do without stops the configure step with both names, instead of a failure deep
# in the build; every one found is written to build-inputs.txt (vrbol_write_build_inputs),
# which the Debian package's Build-Depends must cover, or a clean package build quietly
# leaves a part of the game out.

# vrbol_input_found(DEBIAN-PACKAGE): the build uses something this package brings.
function(vrbol_input_found debian_package)
  set_property(GLOBAL APPEND PROPERTY VRBOL_BUILD_INPUTS ${debian_package})
endfunction()

# vrbol_optional_input(FOUND-VARIABLE DEBIAN-PACKAGE): a part that is built where it is found.
function(vrbol_optional_input found debian_package)
  if(${found})
    vrbol_input_found(${debian_package})
  endif()
endfunction()

# vrbol_required_input(FOUND-VARIABLE WHAT DEBIAN-PACKAGE [NOT-PACKAGED]): the build needs it.
# NOT-PACKAGED: the tests' own, which the package does not build.
function(vrbol_required_input found what debian_package)
  if(NOT ${found})
    message(FATAL_ERROR "vrbol: ${what} not found; it comes with the Debian package ${debian_package}")
  endif()
  if(NOT "NOT-PACKAGED" IN_LIST ARGN)
    vrbol_input_found(${debian_package})
  endif()
endfunction()

# vrbol_required_file(VARIABLE DEBIAN-PACKAGE): the file a cache variable names must be there.
function(vrbol_required_file variable debian_package)
  if(NOT EXISTS "${${variable}}")
    message(FATAL_ERROR "vrbol: ${${variable}} not found; it comes with the Debian package "
      "${debian_package} (or set ${variable} to another copy)")
  endif()
  vrbol_input_found(${debian_package})
endfunction()

function(vrbol_write_build_inputs)
  get_property(inputs GLOBAL PROPERTY VRBOL_BUILD_INPUTS)
  list(REMOVE_DUPLICATES inputs)
  list(SORT inputs)
  list(JOIN inputs "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/build-inputs.txt "${text}\n")
endfunction()
