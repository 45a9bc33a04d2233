# `cpack -G DEB` in a build directory makes quillbox_<version>_<arch>.deb. The libraries it needs are
# read from the built program by dpkg-shlibdeps; only the plugins Qt loads at run time are named
# here: the Wayland platform, so that a Wayland desktop runs the program natively.
set(QUILLBOX_PACKAGE_MAINTAINER "The Quillbox developers <quillbox@users.noreply.github.com>"
    CACHE STRING "The maintainer named in the Debian package")

# Debian wants a changelog beside the copyright of every package.
set(QUILLBOX_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/debian/changelog.gz)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(
    OUTPUT ${QUILLBOX_DEBIAN_CHANGELOG}
    COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/debian/changelog > ${QUILLBOX_DEBIAN_CHANGELOG}
    DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog
    COMMENT "Compressing the package's changelog")
add_custom_target(quillbox_debian_changelog ALL DEPENDS ${QUILLBOX_DEBIAN_CHANGELOG})
install(FILES ${QUILLBOX_DEBIAN_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Packing installs what is already built: it never starts a build of everything (tests included).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbox)
set(CPACK_PACKAGE_VENDOR "The Quillbox developers")
set(CPACK_PACKAGE_CONTACT ${QUILLBOX_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "private note keeper with a skinned window")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillbox keeps up to 400 short notes, each a one-line subject and a free text,
in one borderless window drawn from pictures. Notes can be sorted, moved,
searched, printed and protected by a password; a hide mode covers them with
drawn animations, and every action can play a sound.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLBOX_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILLBOX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
# A dictionary of some language for the spelling check; the desktop's own is the user's choice.
# qt6-translations-l10n: Qt's own words (the text boxes' context menus) in the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-gtk-platformtheme, libcanberra-pulse, xdg-utils, hunspell-en-us | hunspell-dictionary, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
