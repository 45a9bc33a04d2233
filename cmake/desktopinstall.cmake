# What a desktop needs besides the program: the desktop entry, the icon as a drawing and as bitmaps
# at the sizes desktops, panels and trays ask for, the software centre's description, the manual
# page, and the HTML manual where F1 looks for it (<bindir>/../share/doc/quillbox/quillbox.html).
set(QUILLBOX_ICON_SIZES 16 22 24 32 48 64 128 256)
set(QUILLBOX_APP_ID io.github.quillbox.Quillbox)
set(QUILLBOX_HOMEPAGE "https://github.com/quillbox/quillbox" CACHE STRING "The project's home page")

add_executable(quillbox_iconrender ${PROJECT_SOURCE_DIR}/data/iconrender.cpp)
target_link_libraries(quillbox_iconrender PRIVATE Qt6::Gui Qt6::Svg)

set(QUILLBOX_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(QUILLBOX_ICON_FILES)
foreach(size IN LISTS QUILLBOX_ICON_SIZES)
    list(APPEND QUILLBOX_ICON_FILES ${QUILLBOX_ICON_DIR}/${size}x${size}/apps/quillbox.png)
endforeach()
add_custom_command(
    OUTPUT ${QUILLBOX_ICON_FILES}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:quillbox_iconrender> ${PROJECT_SOURCE_DIR}/assets/icon.svg ${QUILLBOX_ICON_DIR}
            ${QUILLBOX_ICON_SIZES}
    DEPENDS quillbox_iconrender ${PROJECT_SOURCE_DIR}/assets/icon.svg
    COMMENT "Drawing the program's icon at every installed size")

# Manual pages are installed compressed, without a time stamp, so that two builds give one package.
set(QUILLBOX_MANPAGE ${CMAKE_BINARY_DIR}/man/quillbox.1.gz)
add_custom_command(
    OUTPUT ${QUILLBOX_MANPAGE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/doc/quillbox.1 > ${QUILLBOX_MANPAGE}
    DEPENDS ${PROJECT_SOURCE_DIR}/doc/quillbox.1
    COMMENT "Compressing the manual page")

set(QUILLBOX_RELEASE_DATE 2026-12-13)
set(QUILLBOX_METAINFO ${CMAKE_BINARY_DIR}/${QUILLBOX_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/quillbox.metainfo.xml.in ${QUILLBOX_METAINFO} @ONLY)

add_custom_target(quillbox_desktop_files ALL DEPENDS ${QUILLBOX_ICON_FILES} ${QUILLBOX_MANPAGE})

install(DIRECTORY ${QUILLBOX_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME quillbox.svg)
install(FILES ${PROJECT_SOURCE_DIR}/data/quillbox.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUILLBOX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUILLBOX_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(EXISTS ${PROJECT_SOURCE_DIR}/doc/quillbox.html)
    file(GLOB QUILLBOX_MANUAL_PICTURES ${PROJECT_SOURCE_DIR}/doc/*.png ${PROJECT_SOURCE_DIR}/doc/*.svg
         ${PROJECT_SOURCE_DIR}/doc/*.jpg)
    install(FILES ${PROJECT_SOURCE_DIR}/doc/quillbox.html ${QUILLBOX_MANUAL_PICTURES}
            DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
