# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts on a machine besides the program, and the Debian
# package that CPack makes of it (`make package`).
include(GNUInstallDirs)

set(desktop_dir ${PROJECT_SOURCE_DIR}/res/desktop)
set(icon_dir ${PROJECT_SOURCE_DIR}/res/icons)

# The menu entry is D-Bus activatable, so its file is named after the bus name
# the program claims, its application id; the AppStream data launches it by
# that name too.
install(FILES ${desktop_dir}/${ZORBALET_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${ZORBALET_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The session bus starts the program when a desktop activates the menu entry
# and it is not running yet. The bus runs the command without a search path,
# so the file names the installed program in full; it is written at install
# time, when the prefix is the one the files really go to (CPack's /usr, or
# the prefix of `cmake --install`). The desktop entry needs no such path: a
# desktop runs its Exec line through the search path.
set(service ${PROJECT_BINARY_DIR}/${ZORBALET_APP_ID}.service)
install(CODE "
    set(ZORBALET_APP_ID ${ZORBALET_APP_ID})
    set(ZORBALET_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zorbalet\")
    configure_file(\"${desktop_dir}/${ZORBALET_APP_ID}.service.in\" \"${service}\" @ONLY)
    file(INSTALL \"${service}\"
        DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/dbus-1/services\")
")

# The hand-drawn sizes keep menus and panels sharp; the SVG serves every other
# size.
foreach(size 16 32 48 256)
    install(FILES ${icon_dir}/zorbalet-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME zorbalet.png)
endforeach()
install(FILES ${icon_dir}/zorbalet.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# What Debian asks of every package: the licence terms, the history and a
# manual page (in English, Czech and Slovak, the program's languages). The
# history and the pages are compressed as Debian does it, without a name or a
# time stamp in the archive, so that the same sources make the same package.
find_program(ZORBALET_GZIP gzip REQUIRED)
set(doc_build_dir ${PROJECT_BINARY_DIR}/package-docs)
set(packaged_docs)
function(zorbalet_gzip source output)
    add_custom_command(OUTPUT ${doc_build_dir}/${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${doc_build_dir}/cs ${doc_build_dir}/sk
        COMMAND sh -c "${ZORBALET_GZIP} -9n -c \"$1\" > \"$2\"" gzip
            ${source} ${doc_build_dir}/${output}
        DEPENDS ${source}
        VERBATIM)
    set(packaged_docs ${packaged_docs} ${doc_build_dir}/${output} PARENT_SCOPE)
endfunction()
zorbalet_gzip(${desktop_dir}/changelog changelog.gz)
zorbalet_gzip(${PROJECT_SOURCE_DIR}/res/man/zorbalet.1 zorbalet.1.gz)
zorbalet_gzip(${PROJECT_SOURCE_DIR}/res/man/cs/zorbalet.1 cs/zorbalet.1.gz)
zorbalet_gzip(${PROJECT_SOURCE_DIR}/res/man/sk/zorbalet.1 sk/zorbalet.1.gz)
add_custom_target(package_docs ALL DEPENDS ${packaged_docs})

install(FILES ${desktop_dir}/copyright ${doc_build_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zorbalet)
install(FILES ${doc_build_dir}/zorbalet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc_build_dir}/cs/zorbalet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man1)
install(FILES ${doc_build_dir}/sk/zorbalet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/sk/man1)

# The sound and print modules, opened by the program from
# ../lib/zorbalet/modules beside its bin/ folder (src/platform/ProgramModule.cpp):
# private libraries of the program's, which is where Debian keeps those. It sits a folder deeper than
# /usr/lib/zorbalet because CPack adds ldconfig calls to the package for any
# shared object directly there, which a plugin opened by its path never needs.
install(TARGETS zorbalet_sound zorbalet_printer LIBRARY DESTINATION lib/zorbalet/modules)

# An installed program finds its libraries where the system keeps them; the
# RPATH that Qt's project set-up gives it would only point at /usr/lib again,
# which Debian's policy forbids.
set_target_properties(zorbalet zorbalet_sound zorbalet_printer PROPERTIES INSTALL_RPATH "")

# Build trees configured earlier keep the generated placeholder in their
# cache; the project's own address replaces it there too.
if(ZORBALET_MAINTAINER MATCHES "noreply")
    unset(ZORBALET_MAINTAINER CACHE)
endif()
set(ZORBALET_MAINTAINER "Zorbalet developers <zorbalet@zorbalet.cz>"
    CACHE STRING "The Debian package's Maintainer field, as 'Name <address>'")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorbalet)
set(CPACK_PACKAGE_VENDOR "Zorbalet developers")
set(CPACK_PACKAGE_CONTACT "${ZORBALET_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "horizontal launch from a height, animated and explained aloud")
set(CPACK_PACKAGE_DESCRIPTION [=[
Zorbalet teaches one thing well: the horizontal launch from a height.
A cannon stands h0 above the ground and fires a ball horizontally at v0
under gravity g, without air resistance. Zorbalet predicts the range,
animates the ball over a metric grid, keeps up to five trajectories in
five colours and explains it all aloud.

It speaks Czech, Slovak and English, in the desktop's language or as
chosen from its context menu. The spoken explanation is a Czech recording,
with Slovak captions for a Slovak class, and an English one in English.

It runs full screen, made for a teacher in front of a class.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads the libraries from the binary itself and adds them to
# what is named here. Qt's platform plugins, without which no window opens,
# are only recommended by libqt6gui6, so an installation without
# recommendations would leave them out; the sound and print modules' plugins
# come with the libraries they belong to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own dialogs speak Czech with Qt's translations; without them they
# speak English and still work.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The build carries debugging information, which a user has no use for.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

include(CPack)
