# Holds every #include of src/ against the module table (modulos.cmake): an
# include may only reach the file's own module or one the table puts below
# it, and a core module never includes Qt. Run at configure time from
# src/CMakeLists.txt and, as the test modulos.orden_de_includes, by
#   cmake -DTRAZEL_SRC=<src folder> -P src/comprobar_modulos.cmake
# Every crossing is listed before the check fails.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)  # the policies of the project, run on its own
endif()
if(NOT TRAZEL_SRC)
  set(TRAZEL_SRC ${CMAKE_CURRENT_LIST_DIR})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/modulos.cmake)
trazel_leer_modulos()

file(GLOB_RECURSE _archivos RELATIVE ${TRAZEL_SRC} ${TRAZEL_SRC}/*.h ${TRAZEL_SRC}/*.cpp ${TRAZEL_SRC}/*.cpp.in)
set(_cruces 0)
foreach(archivo IN LISTS _archivos)
  trazel_modulo_de(${archivo} modulo)
  if(NOT modulo IN_LIST TRAZEL_MODULOS)
    message(SEND_ERROR "src/${archivo}: its folder ${modulo} is no module of src/modulos.cmake")
    math(EXPR _cruces "${_cruces} + 1")
    continue()
  endif()
  trazel_modulo_qt(${modulo} qt)
  file(STRINGS ${TRAZEL_SRC}/${archivo} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(linea IN LISTS _includes)
    string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" _ "${linea}")
    set(incluido "${CMAKE_MATCH_1}")
    if(NOT qt AND linea MATCHES "<Q[A-Za-z]")
      message(SEND_ERROR "src/${archivo}: the core module ${modulo} must not use Qt: #include <${incluido}>")
      math(EXPR _cruces "${_cruces} + 1")
    endif()
    if(NOT linea MATCHES "\"" OR NOT EXISTS ${TRAZEL_SRC}/${incluido})
      continue()  # a system or library header, or one generated in the build
    endif()
    trazel_modulo_de(${incluido} destino)
    if(NOT destino STREQUAL modulo AND NOT destino IN_LIST TRAZEL_ALCANZA_${modulo})
      list(JOIN TRAZEL_ALCANZA_${modulo} " " permitidos)
      message(SEND_ERROR "src/${archivo}: #include \"${incluido}\" goes against the module order: "
                         "${modulo} may include ${permitidos} (src/modulos.cmake)")
      math(EXPR _cruces "${_cruces} + 1")
    endif()
  endforeach()
endforeach()
if(_cruces GREATER 0)
  message(FATAL_ERROR "${_cruces} include(s) of src/ cross the module order of src/modulos.cmake")
endif()
