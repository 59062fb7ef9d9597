# Build cost. Most of the game's sources are small, and each spends far longer reading the engine's and the
# standard library's headers than compiling its own code, so small sources are merged into larger
# translation units ("unity" builds), and the game's heaviest system headers are precompiled once.
# -DNOGGLE_UNITY=OFF builds every source on its own (slower, but shows a source that misses an include).
option(NOGGLE_UNITY "Merge small sources into larger translation units" ON)
set(NOGGLE_UNITY_BATCH 8 CACHE STRING "Sources merged into one translation unit")

# Targets whose file list seldom changes: batches of NOGGLE_UNITY_BATCH sources in file order.
function(noggle_unity_batches)
  foreach(target ${ARGN})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${NOGGLE_UNITY} UNITY_BUILD_MODE BATCH
      UNITY_BUILD_BATCH_SIZE ${NOGGLE_UNITY_BATCH})
  endforeach()
endfunction()

# The game, whose levels keep growing: each level source joins the group of its level's decade
# (levels 120-129 together), every other source the group of its folder, so a new file changes one group
# and the objects of all the others stay as they were.
function(noggle_unity_groups target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${NOGGLE_UNITY} UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${source})
    get_filename_component(folder ${relative} DIRECTORY)
    string(REPLACE "/" "_" group ${folder})
    get_filename_component(name ${source} NAME_WE)
    if(name MATCHES "^logic_?(lv)?([0-9]+)")
      math(EXPR decade "${CMAKE_MATCH_2} / 10")
      string(APPEND group "_lv${decade}x")
    endif()
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  # The game's groups are many and all read the JSON and standard headers: read them once. (The test
  # programs are one or two batches each, where a precompiled header costs more than it saves.)
  if(NOGGLE_UNITY)
    target_precompile_headers(${target} PRIVATE <algorithm> <functional> <map> <memory> <string> <vector>
      <nlohmann/json.hpp>)
  endif()
endfunction()
