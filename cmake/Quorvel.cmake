# One static library per area of src/, built from every source file found in it, so that adding a
# screen never means editing a list here. An area without sources yet is an interface library.

add_library(quorvel_pch INTERFACE)
target_link_libraries(quorvel_pch INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql)

set(QUORVEL_PCH_HEADERS <QtCore> <QtGui> <QtWidgets> <QtSql>)

function(quorvel_area name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${name}/*.h")
  set(deps ${ARGN})
  list(TRANSFORM deps PREPEND "quorvel_")
  if(sources)
    add_library(quorvel_${name} STATIC ${sources})
    target_include_directories(quorvel_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(quorvel_${name} PUBLIC ${deps}
      Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport Qt6::Pdf Qt6::PdfWidgets)
    # Designated initializers that leave members at their defaults are an idiom here, not a slip.
    target_compile_options(quorvel_${name} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
    if(NOT name STREQUAL "platform")
      target_precompile_headers(quorvel_${name} REUSE_FROM quorvel_platform)
    else()
      target_precompile_headers(quorvel_${name} PRIVATE ${QUORVEL_PCH_HEADERS})
    endif()
  else()
    add_library(quorvel_${name} INTERFACE)
    target_link_libraries(quorvel_${name} INTERFACE ${deps})
  endif()
  set_property(GLOBAL APPEND PROPERTY QUORVEL_AREAS ${name})
endfunction()

# Files compiled on their own rather than in their area's batches: each defines a file-local helper
# whose name another file of its batch also uses (cmake/fora-do-lote.txt, one path a line, relative
# to the project; scripts/lotes.sh checks that no other pair of a batch shares such a name).
file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/fora-do-lote.txt" QUORVEL_FORA_DO_LOTE REGEX "^[^#]")
list(TRANSFORM QUORVEL_FORA_DO_LOTE PREPEND "${PROJECT_SOURCE_DIR}/")
# Source properties belong to a directory: each directory that defines targets calls this.
function(quorvel_fora_do_lote)
  set_source_files_properties(${QUORVEL_FORA_DO_LOTE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
