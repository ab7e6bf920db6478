# `cmake --install` lays the app out as bin/larkspire with its package in share/larkspire/package, where the app
# looks for it beside its own folder, and gives the desktop its entry and icon.
include(GNUInstallDirs)

install(TARGETS larkspire RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/package/ DESTINATION ${CMAKE_INSTALL_DATADIR}/larkspire/package)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/desktop/larkspire.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The first game's menu icon stands for the app.
install(FILES ${CMAKE_BINARY_DIR}/package/image_main/Larkspire1.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps RENAME larkspire.png)
