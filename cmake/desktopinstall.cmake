# The desktop entry and the program's icon: the drawing itself, and bitmaps of it at the sizes
# desktops, panels and trays ask for, drawn at build time from the same source.
set(QUILLBOX_ICON_SIZES 16 22 24 32 48 64 128 256)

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
add_custom_target(quillbox_icons ALL DEPENDS ${QUILLBOX_ICON_FILES})

install(DIRECTORY ${QUILLBOX_ICON_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME quillbox.svg)
install(FILES ${PROJECT_SOURCE_DIR}/data/quillbox.desktop DESTINATION share/applications)
