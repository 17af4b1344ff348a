# The layering seal: each library of ours includes our headers from the repository root, and finds
# first, in place of each header it may not include, a stand-in that stops the compile.
# tests/layering proves the seal for every library and every part it may not reach.

# The parts of our code whose headers a library may be sealed from.
set(QUARVEL_SEALABLE_PARTS imagecodecs platform libraries engine game main_edition classic)

# Writes, under FOLDER, a stand-in for every header of each part in PARTS.
function(quarvel_write_stand_ins folder reader)
  file(REMOVE_RECURSE ${folder})
  foreach(part ${ARGN})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${part}/*.h)
    if(part STREQUAL "platform")
      set(why "is the platform layer's own: include the layer's Windows headers instead")
    else()
      set(why "is out of reach of ${reader}/: see what each part may include in HACKING.md")
    endif()
    foreach(header ${headers})
      file(WRITE ${folder}/${header}
        "// Stands in for ${header}, which ${reader}/ may not include.\n#error \"${header} ${why}\"\n")
    endforeach()
  endforeach()
endfunction()

# Compiles TARGET, a library of PART, behind a stand-in for every header of our other parts but those
# named after MAY_INCLUDE, spelled from the repository root. A library's public header, included by its
# bare name, is reached only by linking the library.
function(quarvel_seal target part)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" MAY_INCLUDE)
  set(sealed_parts ${QUARVEL_SEALABLE_PARTS})
  list(REMOVE_ITEM sealed_parts ${part} ${arg_MAY_INCLUDE})
  set(stand_ins ${CMAKE_BINARY_DIR}/sealed/${target})
  quarvel_write_stand_ins(${stand_ins} ${part} ${sealed_parts})
  target_include_directories(${target} BEFORE PRIVATE ${stand_ins})
  set_property(TARGET ${target} PROPERTY QUARVEL_SEALED_PARTS ${sealed_parts})
endfunction()

# A library above the layer: sealed from our parts as quarvel_seal says; of the layer it includes only
# the Windows headers; of the third-party libraries neither the layer's (SDL2, libcurl) nor, outside
# libraries/, the codecs. Its users include it from the root too.
function(quarvel_above_layer target part)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" MAY_INCLUDE)
  quarvel_seal(${target} ${part} MAY_INCLUDE ${arg_MAY_INCLUDE})
  set(sealed_libraries ${PROJECT_SOURCE_DIR}/cmake/sealed_includes/layer)
  if(NOT part STREQUAL "libraries")
    list(APPEND sealed_libraries ${PROJECT_SOURCE_DIR}/cmake/sealed_includes/codecs)
  endif()
  target_include_directories(${target} BEFORE PRIVATE ${sealed_libraries})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A library under the layer (the picture codecs): it reaches no other part of ours and nothing of the
# layer, neither its Windows headers (it does not link them) nor SDL2 and libcurl.
function(quarvel_under_layer target part)
  quarvel_seal(${target} ${part})
  target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sealed_includes/layer)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
