# Precompiled headers (GAME_PCH, on in the sanitize and fuzz presets): the standard library, glm and the engine's
# core headers, which nearly every unit includes, parsed once per target instead of once per unit. The default
# preset builds without them, so every unit compiles on its own includes in each developer's build and in CI
# (a precompiled header would hide a missing include), and GCC 12 at -O2 filters its false -Warray-bounds and
# -Wstringop-overflow reports about the standard library's string code out only when that code was not
# precompiled. Framework headers stay out: the event catalogue's closure reaches game headers, and a game
# header in the precompiled set would rebuild every unit of the target when it changes.
# The names are in angle brackets so that the generated header holds no path of the tree and cache entries
# are shared between clones.
set(GAME_PCH_HEADERS
    <algorithm>
    <any>
    <chrono>
    <cmath>
    <functional>
    <map>
    <memory>
    <optional>
    <set>
    <sstream>
    <string>
    <string_view>
    <typeindex>
    <unordered_map>
    <variant>
    <vector>
    <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>
    <engine/Color.h>
    <engine/Component.h>
    <engine/Log.h>
    <engine/Object.h>
    <engine/Routine.h>
    <engine/SceneObject.h>
    <engine/TypeInfo.h>)
set(GAME_PCH_TEST_HEADERS ${GAME_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# game_precompile_headers(<target> <header>...): the headers precompiled for the target when GAME_PCH is on.
function(game_precompile_headers target)
  if(NOT GAME_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
  if(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # ccache caches a unit built on a precompiled header only when GCC names the header in its preprocessed
    # output ...
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  elseif(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # ... and, with clang, only when the precompiled header carries no time stamp.
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()
