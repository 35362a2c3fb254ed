# `cmake --install`: the program, the shipped data it copies into the data folder at first start, its desktop entry
# and its icon in the hicolor theme. The program finds the data from its own folder (base/data_folder.cpp).
install(TARGETS trebin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/dats/ DESTINATION ${CMAKE_INSTALL_DATADIR}/trebin/dats)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/trebin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/trebin-48.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
        RENAME trebin.png)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/trebin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
