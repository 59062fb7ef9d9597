# The browser build (Emscripten): the same targets as the desktop's, made from the libraries that
# scripts/web/libraries.sh builds into NOGGLE_WEB_PREFIX, linked by path.
set(NOGGLE_WEB_PREFIX "" CACHE PATH "Folder the browser libraries were installed into")
if(NOT EXISTS "${NOGGLE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "NOGGLE_WEB_PREFIX (${NOGGLE_WEB_PREFIX}) holds no browser libraries: run ./run web")
endif()

# nlohmann-json reports parse errors as exceptions, so the page is built with them.
add_compile_options(-fexceptions)
# clang 14 with libc++ 13 has only the experimental coroutine header, and warns on every use of it.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

function(noggle_web_library target)  # target, then the archives it stands for
  add_library(${target} INTERFACE IMPORTED)
  set(archives)
  foreach(name ${ARGN})
    list(APPEND archives "${NOGGLE_WEB_PREFIX}/lib/lib${name}.a")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${archives}"
    INTERFACE_INCLUDE_DIRECTORIES "${NOGGLE_WEB_PREFIX}/include")
endfunction()
noggle_web_library(PkgConfig::SDL2 SDL2_ttf freetype SDL2_image SDL2_mixer SDL2)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${NOGGLE_WEB_PREFIX}/include/SDL2")
noggle_web_library(PkgConfig::SODIUM sodium)
noggle_web_library(PkgConfig::SQLITE sqlite3)
noggle_web_library(PkgConfig::UTF8PROC utf8proc)
set_property(TARGET PkgConfig::UTF8PROC PROPERTY INTERFACE_COMPILE_DEFINITIONS UTF8PROC_STATIC)
noggle_web_library(box2d::box2d box2d)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${NOGGLE_WEB_PREFIX}/include")

# The page carries the fonts its texts need, cut down to the characters English and Spanish texts (and the
# symbols among them) use: a quarter of their size. They keep their Debian paths, where the game looks for them.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(NOGGLE_WEB_TEXT_CHARACTERS "U+0000-024F,U+0300-036F,U+1E00-1EFF,U+2000-22FF")  # Latin, punctuation, arrows, maths
set(NOGGLE_WEB_SYMBOL_CHARACTERS "U+2190-2BFF")  # arrows, maths, technical signs, shapes, dingbats
function(noggle_web_fonts target out)  # target, output list variable
  set(fonts
    "/usr/share/fonts/truetype/andika/Andika-Regular.ttf|${NOGGLE_WEB_TEXT_CHARACTERS}"
    "/usr/share/fonts/truetype/andika/Andika-Bold.ttf|${NOGGLE_WEB_TEXT_CHARACTERS}"
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|${NOGGLE_WEB_SYMBOL_CHARACTERS}"
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf|${NOGGLE_WEB_SYMBOL_CHARACTERS}")
  set(options)
  set(outputs)
  foreach(entry ${fonts})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 font)
    list(GET parts 1 characters)
    get_filename_component(name "${font}" NAME)
    set(cut "${CMAKE_BINARY_DIR}/fonts/${name}")
    add_custom_command(OUTPUT "${cut}" DEPENDS "${font}" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
      COMMAND ${PYFTSUBSET} "${font}" "--unicodes=${characters}" "--layout-features=*" "--output-file=${cut}"
      COMMENT "Cutting ${name} down to the characters the page needs")
    list(APPEND outputs "${cut}")
    list(APPEND options "SHELL:--preload-file ${cut}@${font}")
  endforeach()
  add_custom_target(${target}_fonts DEPENDS ${outputs})
  add_dependencies(${target} ${target}_fonts)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${outputs})
  set(${out} ${options} PARENT_SCOPE)
endfunction()

# The page: the game and its data at /data beside the program, as on the desktop, and the page around the canvas.
function(noggle_web_page target)
  file(WRITE "${CMAKE_BINARY_DIR}/web-library-funcs.json" "[\"$autoResumeAudioContext\",\"$dynCall\"]")
  set(web "${CMAKE_SOURCE_DIR}/src/web")
  set(page "${CMAKE_BINARY_DIR}/page")
  set_property(TARGET ${target} PROPERTY SOURCES "${web}/web_main.cpp")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" OUTPUT_NAME noggle RUNTIME_OUTPUT_DIRECTORY "${page}"
    LINK_DEPENDS "${web}/storage.js")
  noggle_web_fonts(${target} fonts)
  set(files "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data" ${fonts})
  target_link_options(${target} PRIVATE ${files}
    -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json"
    "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"cwrap\",\"FS\"]"
    "-sEXPORTED_FUNCTIONS=[\"_main\",\"_noggle_run_script\",\"_noggle_device_motion\",\"_noggle_locate\",\"_noggle_level\",\"_noggle_open_level\"]"
    --pre-js "${web}/storage.js")
  foreach(file index.html page.js)
    configure_file("${web}/${file}" "${page}/${file}" COPYONLY)  # copied again whenever it changes
  endforeach()
endfunction()
