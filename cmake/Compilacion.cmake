# What makes a build from nothing cheaper: each target's files compiled in
# batches (a unity build), no debug information where nobody debugs (the
# werror preset, as CI builds), the tests' own code compiled without
# optimization, and ccache when present. Precompiled headers only pay without
# the batches.
#
# trazel_usar_ccache() is called before any target exists (a target takes its
# launcher when it is created); trazel_acelerar_objetivos() after all of them.

option(TRAZEL_CCACHE "Compile through ccache when it is installed" ON)
option(TRAZEL_UNITY "Compile each target's files in batches, one compile per batch" ON)
set(TRAZEL_UNITY_LOTE 8 CACHE STRING "Files per batch of TRAZEL_UNITY")
# A batch reads its headers once already; a precompiled header on top cost
# more to build than it saved. Without batches it pays.
if(TRAZEL_UNITY)
  set(_trazel_pch_defecto OFF)
else()
  set(_trazel_pch_defecto ON)
endif()
option(TRAZEL_PCH "Precompiled headers: the standard library, Qt on Qt targets, GoogleTest on tests"
       ${_trazel_pch_defecto})
option(TRAZEL_DEBUG_INFO "Debug information (-g) as the build type gives it; OFF compiles without" ON)

function(trazel_usar_ccache)
  if(NOT TRAZEL_CCACHE)
    return()
  endif()
  set(lanzador ${CMAKE_CXX_COMPILER_LAUNCHER})
  if(NOT lanzador)
    find_program(TRAZEL_CCACHE_PROGRAMA ccache)
    mark_as_advanced(TRAZEL_CCACHE_PROGRAMA)
    if(NOT TRAZEL_CCACHE_PROGRAMA)
      return()
    endif()
    set(lanzador ${TRAZEL_CCACHE_PROGRAMA})
  endif()
  list(GET lanzador 0 primero)
  get_filename_component(primero ${primero} NAME_WE)
  if(NOT primero STREQUAL "ccache")
    return()  # someone else's launcher: left as given
  endif()
  # ccache refuses to cache a compile that uses a precompiled header unless
  # it is told that the header's macros and __TIME__ cannot change the
  # result; without this every such compile would silently miss.
  if(CMAKE_HOST_UNIX)
    set(entorno env)
  else()
    set(entorno ${CMAKE_COMMAND} -E env)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${entorno} CCACHE_SLOPPINESS=pch_defines,time_macros ${lanzador} PARENT_SCOPE)
endfunction()

# Whether `objetivo` links Qt, directly or through the program's own libraries.
function(_trazel_usa_qt objetivo resultado)
  set(pendientes ${objetivo})
  set(vistos)
  set(usa FALSE)
  while(pendientes)
    list(POP_FRONT pendientes t)
    if(t IN_LIST vistos)
      continue()
    endif()
    list(APPEND vistos ${t})
    if(t MATCHES "^Qt[0-9]*::")
      set(usa TRUE)
      break()
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(importado ${t} IMPORTED)
    if(importado)
      continue()
    endif()
    get_target_property(tipo ${t} TYPE)
    set(enlaces)
    if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
      get_target_property(l ${t} LINK_LIBRARIES)
      if(l)
        list(APPEND enlaces ${l})
      endif()
    endif()
    get_target_property(l ${t} INTERFACE_LINK_LIBRARIES)
    if(l)
      list(APPEND enlaces ${l})
    endif()
    foreach(e IN LISTS enlaces)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" e "${e}")
      if(NOT e MATCHES "^\\$<")
        list(APPEND pendientes ${e})
      endif()
    endforeach()
  endwhile()
  set(${resultado} ${usa} PARENT_SCOPE)
endfunction()

# Every target made in `carpeta` and below.
function(_trazel_objetivos carpeta resultado)
  get_property(lista DIRECTORY ${carpeta} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subcarpetas DIRECTORY ${carpeta} PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS subcarpetas)
    _trazel_objetivos(${s} debajo)
    list(APPEND lista ${debajo})
  endforeach()
  set(${resultado} ${lista} PARENT_SCOPE)
endfunction()

# The headers nearly every file includes, parsed once per target instead of
# once per file. Only what the files include anyway: a precompiled header
# must not let a core file use Qt (the core's include check reads the files,
# and no core target links Qt, so none gets Qt's headers here).
set(TRAZEL_PCH_ESTANDAR <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <string> <string_view> <vector>)
set(TRAZEL_PCH_QT <QApplication> <QCheckBox> <QComboBox> <QDialog> <QEvent> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QPushButton> <QString> <QTimer> <QVBoxLayout> <QWidget>)
set(TRAZEL_PCH_PRUEBAS <gtest/gtest.h>)

# The files of a target compiled in batches share one translation unit, so
# two file-local helpers of one name would silently become overloads of each
# other (a call reaching the other file's), and a type or variable of one name
# would stop the compile once some new file put the two into one batch. Every
# batched target therefore waits for trazel_comprobar_lotes, which holds all
# of its files against each other, whatever the batches, and fails the build
# on a name two of them define.
function(_trazel_comprobar_lotes objetivo salidas)
  get_target_property(fuentes ${objetivo} SOURCES)
  get_target_property(carpeta ${objetivo} SOURCE_DIR)
  set(archivos)
  foreach(f IN LISTS fuentes)
    if(f MATCHES "^\\$<" OR NOT f MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(f ${f} ABSOLUTE BASE_DIR ${carpeta})
    get_source_file_property(generado ${f} DIRECTORY ${carpeta} GENERATED)
    get_source_file_property(aparte ${f} DIRECTORY ${carpeta} SKIP_UNITY_BUILD_INCLUSION)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${f} en_build)
    if(NOT generado AND NOT aparte AND NOT en_build)
      list(APPEND archivos ${f})
    endif()
  endforeach()
  list(LENGTH archivos n)
  if(n LESS 2)
    set(${salidas} "" PARENT_SCOPE)
    return()
  endif()
  set(marca ${CMAKE_BINARY_DIR}/lotes/${objetivo}.ok)
  add_custom_command(
    OUTPUT ${marca}
    COMMAND trazel_comprobar_lotes ${marca} ${PROJECT_SOURCE_DIR} ${objetivo} ${archivos}
    DEPENDS trazel_comprobar_lotes ${archivos}
    COMMENT "Checking that no two files of ${objetivo} define a file-local name alike"
    VERBATIM)
  set(${salidas} ${marca} PARENT_SCOPE)
endfunction()

function(trazel_acelerar_objetivos)
  _trazel_objetivos(${PROJECT_SOURCE_DIR} objetivos)
  set(marcas_lotes)
  set(objetivos_lotes)
  foreach(t IN LISTS objetivos)
    get_target_property(tipo ${t} TYPE)
    if(NOT tipo MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(enlaces ${t} LINK_LIBRARIES)
    set(es_prueba FALSE)
    if(enlaces MATCHES "GTest::")
      set(es_prueba TRUE)
      # A test's own code runs once and briefly: optimizing it is most of
      # what compiling it costs. The core it tests keeps the build type's
      # optimization, so what is tested is what ships.
      if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${t} PRIVATE -O0)
      endif()
    endif()
    if(NOT TRAZEL_DEBUG_INFO AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
      # After the build type's -g on the command line, so it wins. The code
      # is the same with or without: debug information never changes it.
      target_compile_options(${t} PRIVATE -g0)
    endif()
    if(TRAZEL_UNITY AND NOT t STREQUAL "trazel_comprobar_lotes")
      set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TRAZEL_UNITY_LOTE})
      _trazel_comprobar_lotes(${t} marca)
      if(marca)
        list(APPEND marcas_lotes ${marca})
        list(APPEND objetivos_lotes ${t})
      endif()
    endif()
    if(NOT TRAZEL_PCH)
      continue()
    endif()
    # One-file tools gain nothing from a header built for them alone.
    get_target_property(fuentes ${t} SOURCES)
    list(FILTER fuentes INCLUDE REGEX "\\.cpp$")
    list(LENGTH fuentes n)
    if(n LESS 4)
      continue()
    endif()
    set(cabeceras ${TRAZEL_PCH_ESTANDAR})
    _trazel_usa_qt(${t} usa_qt)
    if(usa_qt)
      list(APPEND cabeceras ${TRAZEL_PCH_QT})
    endif()
    if(es_prueba)
      list(APPEND cabeceras ${TRAZEL_PCH_PRUEBAS})
    endif()
    target_precompile_headers(${t} PRIVATE ${cabeceras})
  endforeach()
  if(marcas_lotes)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/lotes)
    add_custom_target(trazel_nombres_locales DEPENDS ${marcas_lotes})
    foreach(t IN LISTS objetivos_lotes)
      add_dependencies(${t} trazel_nombres_locales)
    endforeach()
  endif()
endfunction()
