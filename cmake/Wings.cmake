# The game's wings, each a static library of its own that states what it links.
#
#   game_wing(<name> [DIRS <folder>...] [TREES <folder>...] LINKS <wing>...)
#
# DIRS takes the .cpp files of each folder itself (its subfolders are wings of their own); TREES takes a folder
# with all its subfolders, for folders that are one library on purpose (tests/checks/Layers.txt says why).
# LINKS names the wings (or the engine) the wing's code uses; they are public, so a wing sees what the wings it
# links see. A wing may link only wings declared before it, so the order of the calls is the order of the
# layers and a cycle cannot be written down.
#
# game_wings_done() writes <build>/wings.txt, the graph the layer test reads: one line per wing,
#   wing <name> <archive> | <folder>... | <linked target>...
# after one line for the platform layer, platform engine <archive>.
# with the archive and the links as the build itself sees them (generator expressions, after configuration).

set_property(GLOBAL PROPERTY GAME_WINGS "")

function(game_wing name)
  cmake_parse_arguments(W "" "" "DIRS;TREES;LINKS" ${ARGN})
  set(sources)
  foreach(dir ${W_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir ${W_TREES})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  get_property(declared GLOBAL PROPERTY GAME_WINGS)
  foreach(link ${W_LINKS})
    if(NOT link STREQUAL "engine" AND NOT link IN_LIST declared)
      message(FATAL_ERROR "Wing ${name} links ${link}, which is not a wing declared before it")
    endif()
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "Wing ${name} has no source file in ${W_DIRS} ${W_TREES}")
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${W_LINKS})
  if(GAME_PCH)
    # One precompiled header for every wing: they are built with the same flags.
    if(declared)
      target_precompile_headers(${name} REUSE_FROM framework)
    else()
      game_precompile_headers(${name} ${GAME_PCH_HEADERS})
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY GAME_WINGS ${name})
  set_property(GLOBAL APPEND PROPERTY GAME_WING_SOURCES ${sources})
  set_property(GLOBAL PROPERTY GAME_WING_FOLDERS_${name} ${W_DIRS} ${W_TREES})
  set_property(GLOBAL PROPERTY GAME_WING_LINKS_${name} ${W_LINKS})
endfunction()

# The interface target `game` that links every wing, and the graph file for the layer test. Every source of
# the game's folders must belong to exactly one wing.
function(game_wings_done)
  get_property(wings GLOBAL PROPERTY GAME_WINGS)
  get_property(taken GLOBAL PROPERTY GAME_WING_SOURCES)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(once ${taken})
  list(REMOVE_DUPLICATES once)
  list(LENGTH taken taken_count)
  list(LENGTH once once_count)
  if(NOT taken_count EQUAL once_count)
    message(FATAL_ERROR "A source file belongs to two wings")
  endif()
  list(REMOVE_ITEM all ${taken})
  if(all)
    string(REPLACE "${CMAKE_SOURCE_DIR}/" "" all "${all}")
    message(FATAL_ERROR "Source files in no wing (cmake/GameWings.cmake): ${all}")
  endif()
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE ${wings})
  set(text "platform engine $<TARGET_FILE:engine>\n")
  foreach(wing ${wings})
    get_property(folders GLOBAL PROPERTY GAME_WING_FOLDERS_${wing})
    string(JOIN " " folders_text ${folders})
    string(APPEND text "wing ${wing} $<TARGET_FILE:${wing}> | ${folders_text} | "
           "$<JOIN:$<TARGET_PROPERTY:${wing},LINK_LIBRARIES>, >\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/wings.txt CONTENT "${text}")
endfunction()
