# The program's translations: translations/quillbox_<language>.ts, one file per language, kept up to
# date with the texts in src/ by the target quillbox_lupdate; compiled to .qm by lrelease at build
# time and compiled into the program under ":/translations/". Both tools come with Debian's
# qt6-l10n-tools.
find_program(QUILLBOX_LRELEASE NAMES lrelease HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin
             REQUIRED)
find_program(QUILLBOX_LUPDATE NAMES lupdate HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin
             REQUIRED)
file(GLOB QUILLBOX_TRANSLATION_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/quillbox_*.ts)

# Compiles every translation and puts the .qm files into target's resources.
function(quillbox_add_translations target)
    set(qm_files)
    foreach(ts IN LISTS QUILLBOX_TRANSLATION_SOURCES)
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/${name}.qm)
        add_custom_command(OUTPUT ${qm} COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/translations
                           COMMAND ${QUILLBOX_LRELEASE} -silent ${ts} -qm ${qm} DEPENDS ${ts}
                           COMMENT "Compiling the translation ${name}" VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    if(qm_files)
        qt_add_resources(${target} "translations" PREFIX "/translations"
                         BASE ${CMAKE_CURRENT_BINARY_DIR}/translations FILES ${qm_files})
    endif()
endfunction()

# Gathers every translatable text of src/ into each translation, keeping what is translated.
add_custom_target(quillbox_lupdate
                  COMMAND ${QUILLBOX_LUPDATE} -silent -locations none -no-obsolete src -ts ${QUILLBOX_TRANSLATION_SOURCES}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
