# The libraries of the desktop build, as scripts/web.sh builds them for WebAssembly into
# ZORVANTI_WEB_DEPS (lib/ and include/), under the target names the layers link to.
if(NOT ZORVANTI_WEB_DEPS)
  message(FATAL_ERROR "the browser build is made by scripts/web.sh (it sets ZORVANTI_WEB_DEPS)")
endif()
set(web_lib ${ZORVANTI_WEB_DEPS}/lib)
set(web_include ${ZORVANTI_WEB_DEPS}/include)

# zorvanti_web_library(NAME [INCLUDE dir...] [LINK lib...])
function(zorvanti_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDE;LINK")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} INTERFACE ${arg_INCLUDE})
  target_link_libraries(${name} INTERFACE ${arg_LINK})
endfunction()

zorvanti_web_library(PkgConfig::BULLET INCLUDE ${web_include}/bullet LINK ${web_lib}/libbullet.a)
zorvanti_web_library(SQLite::SQLite3 INCLUDE ${web_include} LINK ${web_lib}/libsqlite3.a)
# Header only; web.sh links Debian's headers (nlohmann, GL/glcorearb.h for the entry point types) in.
zorvanti_web_library(nlohmann_json::nlohmann_json INCLUDE ${web_include})
zorvanti_web_library(SDL2::SDL2 INCLUDE ${web_include} ${web_include}/SDL2 LINK ${web_lib}/libSDL2.a)
# WebGL2 comes with Emscripten; the page has no threads and no libcurl (the browser's fetch serves).
zorvanti_web_library(OpenGL::OpenGL)
zorvanti_web_library(OpenGL::EGL)
zorvanti_web_library(Threads::Threads)
zorvanti_web_library(CURL::libcurl)
# Standard headers the Emscripten release lacks under their C++20 names.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
# The compiler finds them through std::experimental all the same, and says so on every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# clang (unlike the desktop's gcc) also counts members kept only for one build's use; after -Wall,
# which would turn it on again.
list(APPEND ZORVANTI_WARNINGS -Wno-unused-private-field)
