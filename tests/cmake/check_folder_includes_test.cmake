cmake_minimum_required(VERSION 3.25)
# Runs cmake/CheckFolderIncludes.cmake over a small source tree written here and checks what it decides.
# Run as: cmake -DCHECK_SCRIPT=<CheckFolderIncludes.cmake> -DWORK_DIR=<scratch folder> -P check_folder_includes_test.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(src "${WORK_DIR}/src")
file(WRITE "${src}/user/user.h" "#pragma once\n#include <string>\n#include \"user/other.h\"\n")
file(WRITE "${src}/user/user.cpp"
     "#include \"user/user.h\"\n  #  include \"base/base.h\"\n// #include \"extra/extra.h\" in a comment is no use\n")
file(WRITE "${src}/user/system/part.cpp" "#include \"user/user.h\"\n#include \"helper/helper.h\"\n")

# Each case: a name, the folders `user` names, the outcome (0 passes) and a text the output must hold.
set(cases
  "names exactly what it uses|base,helper|0|"
  "an include in a subfolder is a use|base|1|system/part.cpp: #include \"helper/helper.h\""
  "an include of an unnamed folder fails|helper|1|user.cpp:   #  include \"base/base.h\""
  "a named folder nobody includes fails|base,helper,extra|1|names folders none of its files includes: extra."
  "both faults are reported together|helper,extra,more|1|includes: extra, more.")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 allowed)
  list(GET fields 2 expected_failure)
  list(LENGTH fields field_count)
  set(expected_text "")
  if(field_count GREATER 3)
    list(GET fields 3 expected_text)
  endif()
  set(stamp "${WORK_DIR}/stamp")
  file(REMOVE "${stamp}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${src} -DFOLDER=user -DALLOWED=${allowed} -DSTAMP=${stamp}
            -P ${CHECK_SCRIPT}
    RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
  # CMake wraps long messages: compare the output with its lines joined.
  string(REGEX REPLACE "\n *" " " joined_output "${output}")
  string(REGEX REPLACE "\n *" " " joined_expected "${expected_text}")
  set(failed 0)
  if(NOT result EQUAL 0)
    set(failed 1)
  endif()
  if(EXISTS "${stamp}")
    set(stamped 1)
  else()
    set(stamped 0)
  endif()
  string(FIND "${joined_output}" "${joined_expected}" found)
  if(NOT failed EQUAL expected_failure OR stamped EQUAL expected_failure OR found EQUAL -1)
    string(APPEND failures "\n${name}: exit ${result}, stamp written ${stamped}, expected \"${expected_text}\" in:\n${output}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The include check decided wrongly:${failures}")
endif()
