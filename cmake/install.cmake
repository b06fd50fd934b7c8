# What `cmake --install` puts where. The game goes to games/ and its data to
# share/games/qmxzorva/ (Debian's places), the author's tool to bin/; the
# manual pages are compressed as Debian wants them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS qmxzorva RUNTIME DESTINATION ${ZORVA_INSTALL_GAMESDIR})
install(TARGETS qmxzorva-kb RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/ZORVA.DAT DESTINATION ${ZORVA_INSTALL_DATADIR})

find_program(ZORVA_GZIP gzip REQUIRED)
set(zorva_installed_docs)
# gzip -n: no name or time stamp inside, so that two builds give the same bytes.
foreach(page doc/qmxzorva.6 doc/qmxzorva-kb.1 doc/changelog)
  get_filename_component(name ${page} NAME)
  set(packed ${PROJECT_BINARY_DIR}/doc/${name}.gz)
  add_custom_command(OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/doc
    COMMAND ${ZORVA_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/${page} > ${packed}
    DEPENDS ${page} VERBATIM)
  list(APPEND zorva_installed_docs ${packed})
endforeach()
add_custom_target(zorva_docs ALL DEPENDS ${zorva_installed_docs})

install(FILES ${PROJECT_BINARY_DIR}/doc/qmxzorva.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/doc/qmxzorva-kb.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES doc/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/qmxzorva)
# The package's reasons for what lintian would otherwise report.
install(FILES doc/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME qmxzorva)

# The compilers' names (.comment) are no part of the installed programs; this
# runs after the install's own strip, when there is one.
if(CMAKE_OBJCOPY)
  foreach(installed "${ZORVA_INSTALL_GAMESDIR}/qmxzorva" "${CMAKE_INSTALL_BINDIR}/qmxzorva-kb")
    install(CODE "
      set(program \"${installed}\")
      if(NOT IS_ABSOLUTE \"\${program}\")
        set(program \"\${CMAKE_INSTALL_PREFIX}/\${program}\")
      endif()
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\$ENV{DESTDIR}\${program}\"
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"cannot take .comment out of \$ENV{DESTDIR}\${program}\")
      endif()")
  endforeach()
endif()
