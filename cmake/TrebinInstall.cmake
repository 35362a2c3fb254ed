# `cmake --install`: the program, the shipped data it copies into the data folder at each start (what is missing
# there), its desktop entry and its icon in the hicolor theme. The program finds the data from its own folder
# (base/data_folder.cpp); they never go into a data folder, so installing leaves every user's files as they are.
install(TARGETS trebin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/dats/ DESTINATION ${TREBIN_INSTALL_SHIPPED_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/desktop/trebin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/trebin-48.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
        RENAME trebin.png)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/trebin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
