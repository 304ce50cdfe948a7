# Kelmoran as a Debian package, made by CPack's DEB generator from the same install rules as
# `cmake --install`: `cmake --build --preset default --target package` leaves
# kelmoran_<version>_<architecture>.deb in the build folder. The package installs under /usr and
# adds Debian's copyright file and changelog, which only the package carries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmoran)
set(CPACK_PACKAGE_VENDOR Vorduna)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vorduna <kelmoran@vorduna.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows with pictures how one bit travels over two wires")
set(CPACK_PACKAGE_DESCRIPTION [=[
Kelmoran is a visual aid for school pupils and university applicants. Its
window shows a circuit: an information source with a battery and a push
switch, a two-wire communication line and an information receiver with a
lamp and a digit.

While a mouse button is held down on the switch button, the switch is
closed, the lamp lights up and the receiver shows a one; once the button is
released, the switch opens and the receiver shows a zero again. The
interface is in Russian.]=])

# The libraries come from the program itself, through dpkg-shlibdeps. The rest it needs at run
# time: its texts are measured in Liberation Sans (with DejaVu Sans alone the About window's last
# label wraps and is cut); the menu bar takes the desktop's sans-serif font, which with Liberation
# alone is its monospaced face, DejaVu Sans where that is installed; and xdg-open opens the web
# site.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, xdg-utils")

# A built program carries debug information; the package's does not. Directories are made
# 0755 whatever the umask of the one who packs.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian's copyright file and changelog, in share/doc/kelmoran, the changelog compressed as
# Debian keeps it; an install script run by CPack alone puts them there.
configure_file(debian/install-documents.cmake.in debian/install-documents.cmake @ONLY)
set(CPACK_INSTALL_SCRIPTS "${CMAKE_CURRENT_BINARY_DIR}/debian/install-documents.cmake")

include(CPack)
