# Data kept once in data/ and compiled into the program: the interface
# dictionary, the program's own messages and the help files. A host tool checks
# and converts them; a fault in the data (a duplicate key, in one file or across
# both, a text Windows-1252 cannot hold, a wrong dictionary entry count) fails
# the build with the line named.
set(trazel_datos ${PROJECT_SOURCE_DIR}/data)
set(trazel_generado ${CMAKE_CURRENT_BINARY_DIR}/generado)
file(MAKE_DIRECTORY ${trazel_generado})

add_executable(trazel_generar_datos
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/generar_datos.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/common/cp1252.cpp)
target_include_directories(trazel_generar_datos PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_features(trazel_generar_datos PRIVATE cxx_std_20)

add_custom_command(
  OUTPUT ${trazel_generado}/diccionario_datos.cpp
  COMMAND trazel_generar_datos diccionario ${trazel_datos}/diccionario.tsv
          ${trazel_generado}/diccionario_datos.cpp 640
  DEPENDS trazel_generar_datos ${trazel_datos}/diccionario.tsv
  COMMENT "Checking and building the interface dictionary"
  VERBATIM)

add_custom_command(
  OUTPUT ${trazel_generado}/mensajes_datos.cpp
  COMMAND trazel_generar_datos mensajes ${trazel_datos}/mensajes.tsv ${trazel_datos}/diccionario.tsv
          ${trazel_generado}/mensajes_datos.cpp
  DEPENDS trazel_generar_datos ${trazel_datos}/mensajes.tsv ${trazel_datos}/diccionario.tsv
  COMMENT "Checking and building the table of messages"
  VERBATIM)

set(trazel_ayuda
  ayuda1.html=${trazel_datos}/ayuda/ayuda1.html
  ayuda1.cnt=${trazel_datos}/ayuda/ayuda1.cnt
  ayuda2.html=${trazel_datos}/ayuda/ayuda2.html
  ayuda2.cnt=${trazel_datos}/ayuda/ayuda2.cnt)
add_custom_command(
  OUTPUT ${trazel_generado}/recursos_datos.cpp
  COMMAND trazel_generar_datos recursos ${trazel_generado}/recursos_datos.cpp ${trazel_ayuda}
  DEPENDS trazel_generar_datos
          ${trazel_datos}/ayuda/ayuda1.html ${trazel_datos}/ayuda/ayuda1.cnt
          ${trazel_datos}/ayuda/ayuda2.html ${trazel_datos}/ayuda/ayuda2.cnt
  COMMENT "Building the help files into the program"
  VERBATIM)

# The dictionary and the messages belong to common, the help files to the
# shell that writes them out.
target_sources(trazel_common PRIVATE
  ${trazel_generado}/diccionario_datos.cpp
  ${trazel_generado}/mensajes_datos.cpp)
target_sources(trazel_shell PRIVATE ${trazel_generado}/recursos_datos.cpp)
