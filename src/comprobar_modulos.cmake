# Holds every #include of src/ against the module table (modulos.cmake): an
# include may only reach the file's own module or one the table puts below
# it, and a core module never includes Qt. An include is resolved as the
# compiler resolves it: a quoted one against the including file's folder
# first and then against src/, an angle-bracket one against src/; whichever
# file of src/ it lands on is the one held against the table. No include of
# src/ may climb with "..": the module of such a path is whatever folder it
# happens to climb into. Run at configure time and at build time, before any
# library compiles and again whenever a file of src/ changes (both from
# src/CMakeLists.txt), and as the test modulos.orden_de_includes, by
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

# The file of src/ (relative to it) that `incluido`, written in `archivo`,
# reaches, or "" when it reaches none (a system, library or generated header).
function(_trazel_destino_include archivo incluido comillas salida)
  set(candidatos)
  if(comillas)
    get_filename_component(carpeta ${archivo} DIRECTORY)
    if(carpeta)
      list(APPEND candidatos "${carpeta}/${incluido}")
    else()
      list(APPEND candidatos "${incluido}")
    endif()
  endif()
  list(APPEND candidatos "${incluido}")
  foreach(c IN LISTS candidatos)
    if(EXISTS ${TRAZEL_SRC}/${c} AND NOT IS_DIRECTORY ${TRAZEL_SRC}/${c})
      cmake_path(NORMAL_PATH c)
      set(${salida} "${c}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${salida} "" PARENT_SCOPE)
endfunction()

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
    string(REGEX MATCH "([<\"])([^>\"]+)[>\"]" escrito "${linea}")
    set(incluido "${CMAKE_MATCH_2}")
    set(comillas FALSE)
    if(CMAKE_MATCH_1 STREQUAL "\"")
      set(comillas TRUE)
    endif()
    if(NOT qt AND incluido MATCHES "^Q[A-Za-z]")
      message(SEND_ERROR "src/${archivo}: the core module ${modulo} must not use Qt: #include ${escrito}")
      math(EXPR _cruces "${_cruces} + 1")
    endif()
    if(incluido MATCHES "(^|/)\\.\\.(/|$)")
      message(SEND_ERROR "src/${archivo}: #include ${escrito} climbs with \"..\": "
                         "name a file of src/ by its path from src/")
      math(EXPR _cruces "${_cruces} + 1")
      continue()
    endif()
    _trazel_destino_include(${archivo} "${incluido}" ${comillas} destino_archivo)
    if(NOT destino_archivo)
      continue()
    endif()
    trazel_modulo_de(${destino_archivo} destino)
    if(NOT destino STREQUAL modulo AND NOT destino IN_LIST TRAZEL_ALCANZA_${modulo})
      list(JOIN TRAZEL_ALCANZA_${modulo} " " permitidos)
      message(SEND_ERROR "src/${archivo}: #include ${escrito} reaches src/${destino_archivo}, which goes against "
                         "the module order: ${modulo} may include ${permitidos} (src/modulos.cmake)")
      math(EXPR _cruces "${_cruces} + 1")
    endif()
  endforeach()
endforeach()
if(_cruces GREATER 0)
  message(FATAL_ERROR "${_cruces} include(s) of src/ cross the module order of src/modulos.cmake")
endif()
