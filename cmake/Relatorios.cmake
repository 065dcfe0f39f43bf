# Report definitions and the workbook template of the report export. The definitions are built into the
# program (a file of the same name in the folder "Relatorios" beside the executable overrides its copy);
# the whole folder is also copied beside the executable, with the empty "Planilhas" that receives the
# exported workbooks.
file(GLOB_RECURSE QUORVEL_RELATORIOS_JSON CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/relatorios/*.json")
file(GLOB_RECURSE QUORVEL_RELATORIOS CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/relatorios/*")
qt_add_resources(quorvel_platform "relatorios" PREFIX "/relatorios" BASE "${PROJECT_SOURCE_DIR}/relatorios"
                 FILES ${QUORVEL_RELATORIOS_JSON})
add_custom_target(quorvel_pasta_relatorios ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/relatorios" "$<TARGET_FILE_DIR:quorvel>/Relatorios"
  COMMAND ${CMAKE_COMMAND} -E make_directory "$<TARGET_FILE_DIR:quorvel>/Planilhas"
  DEPENDS ${QUORVEL_RELATORIOS}
  COMMENT "Pasta Relatorios ao lado do executável")
add_dependencies(quorvel quorvel_pasta_relatorios)
