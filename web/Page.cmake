# The browser build's program and page: the same layers as the desktop's, with the browser's own
# pieces from web/src (entry point, fetch transport, URL opener, progress copied to IndexedDB).

# The transfers go through the browser's fetch instead of libcurl.
get_target_property(engine_srcs zorvanti_engine SOURCES)
list(FILTER engine_srcs EXCLUDE REGEX "/engine/net/(HttpClient|CurlLibrary)\\.cpp$")
set_property(TARGET zorvanti_engine PROPERTY SOURCES ${engine_srcs} ${CMAKE_SOURCE_DIR}/web/src/FetchHttpClient.cpp)

# Exceptions are caught only where the code catches them (JSON parsing): catching everywhere would
# route every call through JavaScript.
file(GLOB_RECURSE all_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
foreach(src ${all_srcs})
  file(STRINGS ${src} catches REGEX "catch \\(")
  if(catches)
    set_source_files_properties(${src} PROPERTIES COMPILE_OPTIONS -fexceptions)
  endif()
endforeach()

file(GLOB web_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/src/*.cpp)
# Emscripten's inline JavaScript names its arguments $0, $1, ...
set_source_files_properties(${web_srcs} PROPERTIES COMPILE_OPTIONS
                            "-Wno-dollar-in-identifier-extension;-Wno-gnu-zero-variadic-macro-arguments")
list(FILTER web_srcs EXCLUDE REGEX "/FetchHttpClient\\.cpp$")
add_executable(zorvanti ${web_srcs})
target_compile_options(zorvanti PRIVATE ${ZORVANTI_WARNINGS})
target_include_directories(zorvanti PRIVATE ${CMAKE_SOURCE_DIR}/web/src)
target_link_libraries(zorvanti PRIVATE zorvanti_app)

set(fonts /usr/share/fonts/truetype/dejavu)
target_link_options(
  zorvanti PRIVATE
  -fexceptions
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sFETCH=1
  -lidbfs.js
  -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sTOTAL_STACK=1048576
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  # SDL2's Web Audio back end calls the functions listed there from its inline JavaScript.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
set_property(TARGET zorvanti APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/page.js)
set_target_properties(zorvanti PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ZORVANTI_WEB_SITE})
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${ZORVANTI_WEB_SITE}/index.html COPYONLY)
