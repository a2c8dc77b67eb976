# The modules of src/ and the order they stand in, written once. Each line
# names a module (a folder; a module's `ui/` folder, and platform's `qt/` and
# `fake/`, are modules of their own) and the modules it may include directly,
# lowest first; what those may include comes along. A module may only name
# modules written above it, so the order has no cycle. The same lines make
# the libraries: each module links the modules it names and nothing above.
#
# comprobar_modulos.cmake holds every #include of src/ against this table (at
# configure time, at build time before any target of src/ compiles, and as the
# test modulos.orden_de_includes), and refuses Qt in a core module, one whose
# folder is not ui/, qt/ or app/. That check is what holds the order: the
# libraries are static, so the link would not stop a call that goes up.
set(TRAZEL_ORDEN_MODULOS
  # Texts, numbers, files, the dictionary: what everything stands on.
  "common:"
  # The platform's interfaces and the plain-C++ parts behind them (settings
  # file, settings store, warning box over the message service, printer pages).
  "platform: common"
  # The window registry and window translation; the Qt side of the platform;
  # the fakes the tests script the platform with.
  "common/ui: platform"
  "platform/qt: common/ui"
  "platform/fake: platform"
  # The controls every window builds from: labelled boxes, the number box, the
  # warning of a control, the revision-date text.
  "kit/ui: platform/qt"
  # Engineering tables and design factors, with their windows.
  "config: platform"
  "config/ui: config kit/ui"
  # The program's session, files and start; the main window.
  "shell: config"
  "shell/ui: shell kit/ui"
  # The dwelling core, and the building that stands on it: a building is
  # designed as dwellings, and its windows are the dwelling's own design kit.
  "residence: shell"
  "residence/ui: residence kit/ui"
  "building: residence"
  "building/ui: building residence/ui"
  # The short-circuit calculator and the online update.
  "shortcircuit: shell"
  "shortcircuit/ui: shortcircuit kit/ui"
  "update: shell"
  "update/ui: update kit/ui"
  # The tools run the cores; the program's main registers every window.
  "tools: building shortcircuit update"
  "app: building/ui shortcircuit/ui update/ui config/ui shell/ui"
)

# Reads the table: TRAZEL_MODULOS (lowest first), TRAZEL_USA_<module> (the
# modules it names) and TRAZEL_ALCANZA_<module> (every module below it that it
# may include). A module naming one not written above it stops the configure.
macro(trazel_leer_modulos)
  set(TRAZEL_MODULOS)
  foreach(linea IN LISTS TRAZEL_ORDEN_MODULOS)
    string(REGEX MATCH "^([^:]+):(.*)$" _ "${linea}")
    set(_modulo "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" _usa)
    separate_arguments(_usa UNIX_COMMAND "${_usa}")
    set(_alcanza)
    foreach(u IN LISTS _usa)
      if(NOT u IN_LIST TRAZEL_MODULOS)
        message(FATAL_ERROR "src/modulos.cmake: ${_modulo} names ${u}, which is not written above it")
      endif()
      list(APPEND _alcanza ${u} ${TRAZEL_ALCANZA_${u}})
    endforeach()
    list(REMOVE_DUPLICATES _alcanza)
    set(TRAZEL_USA_${_modulo} ${_usa})
    set(TRAZEL_ALCANZA_${_modulo} ${_alcanza})
    list(APPEND TRAZEL_MODULOS ${_modulo})
  endforeach()
endmacro()

# The module of a path inside src/ ("shell/ui/leng.h" is in shell/ui).
function(trazel_modulo_de ruta salida)
  string(REGEX MATCH "^([^/]+)/((ui|qt|fake)/)?" _ "${ruta}")
  if(CMAKE_MATCH_3)
    set(${salida} "${CMAKE_MATCH_1}/${CMAKE_MATCH_3}" PARENT_SCOPE)
  else()
    set(${salida} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()

# Whether a module may use Qt: windows, the Qt side of the platform, the program.
function(trazel_modulo_qt modulo salida)
  if(modulo MATCHES "/(ui|qt)$" OR modulo STREQUAL "app")
    set(${salida} TRUE PARENT_SCOPE)
  else()
    set(${salida} FALSE PARENT_SCOPE)
  endif()
endfunction()
