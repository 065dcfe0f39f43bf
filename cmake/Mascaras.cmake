# The templates of the daily movement and stock workbooks, copied to the folder "Mascaras" beside the
# executable. A template the depot puts there replaces the shipped one (the copy runs only when a
# shipped template changes). tools/mascaras/gera_mascaras.py writes them.
file(GLOB QUORVEL_MASCARAS CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/mascaras/*.xlsx")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/mascaras.copiadas"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/mascaras" "$<TARGET_FILE_DIR:quorvel>/Mascaras"
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/mascaras.copiadas"
  DEPENDS ${QUORVEL_MASCARAS}
  COMMENT "Pasta Mascaras ao lado do executável")
add_custom_target(quorvel_pasta_mascaras ALL DEPENDS "${CMAKE_BINARY_DIR}/mascaras.copiadas")
add_dependencies(quorvel quorvel_pasta_mascaras)
