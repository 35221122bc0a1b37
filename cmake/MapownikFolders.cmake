# Each folder under src/ is a static library that links only the folders it may use. A folder may name
# only folders defined before it, so the graph of folders has no cycle; a build step checks that a folder's
# sources include headers of their own folder and of the folders it names, nothing else, and that every
# folder it names is included by one of them.

set(MAPOWNIK_WARNINGS -Wall -Wextra -Wpedantic)
option(MAPOWNIK_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(MAPOWNIK_WARNINGS_AS_ERRORS)
  list(APPEND MAPOWNIK_WARNINGS -Werror)
endif()

# mapownik_check_includes(<folder> USES <folders...>): the build step that checks the includes of src/<folder>
# and its subfolders (those of every system, whichever is built): each folder it names is used, and no
# other. Its stamp file, ${CMAKE_CURRENT_BINARY_DIR}/include-check-<folder>.stamp, is listed among the
# sources of the target built from the folder.
function(mapownik_check_includes folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  foreach(used ${ARG_USES})
    if(NOT TARGET mapownik_${used})
      message(FATAL_ERROR "src/${folder} uses src/${used}, which must be defined before it")
    endif()
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/include-check-${folder}.stamp)
  string(REPLACE ";" "," allowed "${ARG_USES}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/src -DFOLDER=${folder} -DALLOWED=${allowed}
            -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckFolderIncludes.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckFolderIncludes.cmake
    COMMENT "Checking what src/${folder} includes")
endfunction()

# mapownik_folder(<folder> [SYSTEM <subfolder>] USES <folders...> [EXCLUDE <file names...>]
#                  [LIBRARIES <libraries...>]): the library of src/<folder>/*.cpp and, with SYSTEM, of
# src/<folder>/<subfolder>/*.cpp, the code of the system being built for.
function(mapownik_folder folder)
  cmake_parse_arguments(ARG "" "SYSTEM" "USES;EXCLUDE;LIBRARIES" ${ARGN})
  mapownik_check_includes(${folder} USES ${ARG_USES})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(ARG_SYSTEM)
    file(GLOB system_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/${ARG_SYSTEM}/*.cpp)
    list(APPEND sources ${system_sources})
  endif()
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${excluded}$")
  endforeach()
  add_library(mapownik_${folder} STATIC ${sources} ${CMAKE_CURRENT_BINARY_DIR}/include-check-${folder}.stamp)
  target_include_directories(mapownik_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(mapownik_${folder} PRIVATE ${MAPOWNIK_WARNINGS})
  list(TRANSFORM ARG_USES PREPEND mapownik_)
  target_link_libraries(mapownik_${folder} PUBLIC ${ARG_USES} ${ARG_LIBRARIES})
endfunction()

# What differs between systems is in src/platform/windows/ and src/platform/posix/ (Linux and the other
# Unix-like systems with X11), one of which is built. On X the window watch reads the X server's news on a
# connection of its own and waits on SFML's (found through GLX), and window icons are read with libpng
# straight into X; on Windows the watch reads the windows' messages. The map window's markers switch one
# OpenGL state that SFML does not offer.
if(WIN32)
  mapownik_folder(platform SYSTEM windows LIBRARIES sfml-window shell32 ole32 uuid)
  set(MAPOWNIK_OPENGL opengl32)
else()
  find_package(X11 REQUIRED)
  find_package(OpenGL REQUIRED COMPONENTS GLX)
  find_package(PNG REQUIRED)
  mapownik_folder(platform SYSTEM posix LIBRARIES sfml-window X11::X11 OpenGL::GLX PNG::PNG)
  set(MAPOWNIK_OPENGL OpenGL::GL)
endif()
mapownik_folder(library USES platform LIBRARIES sfml-graphics)
mapownik_folder(shared USES library platform LIBRARIES sfml-graphics sfml-window sfml-system)
mapownik_folder(quiz USES shared library LIBRARIES ${MAPOWNIK_OPENGL})
mapownik_folder(editor USES shared library platform)
mapownik_folder(menu USES quiz shared library)
mapownik_folder(app USES menu quiz editor shared library platform EXCLUDE main.cpp)
