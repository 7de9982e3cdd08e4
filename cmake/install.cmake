# The game finds its data beside its executable, so the two stay together and bin/ holds a link.
include(GNUInstallDirs)
set(game_folder lib/pocketmoss)

install(TARGETS pocketmoss RUNTIME DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/ DESTINATION ${game_folder}/data)
install(CODE "
  set(bin \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin)
  file(MAKE_DIRECTORY \${bin})
  file(CREATE_LINK ../${game_folder}/pocketmoss \${bin}/pocketmoss SYMBOLIC)")

install(FILES packaging/pocketmoss.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/data/icon.png RENAME pocketmoss.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
