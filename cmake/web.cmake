# The browser build (Emscripten): the same targets as the desktop's, made from the libraries that
# scripts/web/libraries.sh builds into NOGGLE_WEB_PREFIX, linked by path.
set(NOGGLE_WEB_PREFIX "" CACHE PATH "Folder the browser libraries were installed into")
if(NOT EXISTS "${NOGGLE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "NOGGLE_WEB_PREFIX (${NOGGLE_WEB_PREFIX}) holds no browser libraries: run ./run web")
endif()

# nlohmann-json reports parse errors as exceptions, so the page is built with them.
add_compile_options(-fexceptions)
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

# The page: the game, its data and the few fonts its texts need, and the page around the canvas.
# The data sits at /data beside the program, as on the desktop; fonts keep their Debian paths.
function(noggle_web_page target)
  set(fonts
    /usr/share/fonts/truetype/andika/Andika-Regular.ttf /usr/share/fonts/truetype/andika/Andika-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  set(files "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data")
  foreach(font ${fonts})
    list(APPEND files "SHELL:--preload-file ${font}@${font}")
  endforeach()
  file(WRITE "${CMAKE_BINARY_DIR}/web-library-funcs.json" "[\"$autoResumeAudioContext\",\"$dynCall\"]")
  set(web "${CMAKE_SOURCE_DIR}/src/web")
  set(page "${CMAKE_BINARY_DIR}/page")
  set_property(TARGET ${target} PROPERTY SOURCES "${web}/web_main.cpp")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" OUTPUT_NAME noggle RUNTIME_OUTPUT_DIRECTORY "${page}"
    LINK_DEPENDS "${web}/storage.js")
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
