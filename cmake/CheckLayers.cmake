# Refuses an include that reaches up the library graph.
#
#   cmake -DSOURCE_DIR=<src> -DLAYERS_FILE=<file> [-DPRINT=ON] -P CheckLayers.cmake
#
# LAYERS_FILE holds one line per library folder: "<folder>: <folders it may
# include>" (its own direct dependencies; what those may include is allowed
# too). Every `#include "<folder>/..."` in a source of a listed folder must
# name the folder itself or one it reaches. PRINT=ON prints the graph.

cmake_minimum_required(VERSION 3.25)

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
file(STRINGS "${LAYERS_FILE}" layer_lines)
set(layers "")
foreach(line IN LISTS layer_lines)
  if(line MATCHES "^([a-z]+):(.*)$")
    set(name "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" deps)
    separate_arguments(deps)
    list(APPEND layers "${name}")
    set("direct_${name}" ${deps})
  endif()
endforeach()

# What each folder reaches, its own dependencies' reach included; a folder
# met again on the way down is a cycle.
function(reach_of name trail out)
  if(name IN_LIST trail)
    list(APPEND trail "${name}")
    list(JOIN trail " -> " shown)
    message(FATAL_ERROR "The libraries form a cycle: ${shown}")
  endif()
  list(APPEND trail "${name}")
  set(result "")
  foreach(dep IN LISTS "direct_${name}")
    if(NOT dep IN_LIST layers)
      message(FATAL_ERROR "${name} depends on ${dep}, which is not a library folder")
    endif()
    reach_of("${dep}" "${trail}" dep_reach)
    list(APPEND result "${dep}" ${dep_reach})
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(refusals "")
foreach(layer IN LISTS layers)
  reach_of("${layer}" "" reach)
  if(PRINT)
    list(JOIN "direct_${layer}" ", " shown)
    message("${layer} -> ${shown}")
  endif()
  file(GLOB sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include \"[a-z]+/")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z]+)/.*$" "\\1" target "${include}")
      if(NOT target STREQUAL layer AND NOT target IN_LIST reach AND target IN_LIST layers)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(APPEND refusals "\n  ${shown}: ${include} (${layer} may include: ${layer} ${reach})")
      elseif(NOT target IN_LIST layers AND NOT target STREQUAL layer)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(APPEND refusals "\n  ${shown}: ${include} (${target} is above every library)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(refusals)
  message(FATAL_ERROR "A library includes one it must not link:${refusals}")
endif()
