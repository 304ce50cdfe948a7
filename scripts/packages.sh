# The Debian packages each command needs; sourced by run.sh and test.sh.
# shellcheck disable=SC2034
build_packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev libgl-dev fonts-liberation2
                fonts-dejavu-core)
# Qt's Wayland plugin and a Wayland compositor (weston) show how the program chooses its platform
# on a Wayland desktop.
test_packages=(xvfb xauth openbox xdotool x11-utils imagemagick
               binutils-mingw-w64-i686 cpp desktop-file-utils appstream dpkg-dev file lintian
               qt6-wayland weston)
# The Windows parts, built with MinGW-w64 for 32-bit Windows and tested under Wine; wine32 comes
# from Debian's i386 architecture, which install-packages.sh adds when it is missing. Under Wine
# the program needs the raster font MS Sans Serif (fonts-wine), colour cursors (Xcursor with
# XRender and XFixes, 32-bit), a real ru_RU.UTF-8 locale for code page 1251 (locales' localedef
# writes one into the test's own folder) and a Russian keyboard layout (setxkbmap).
wine_packages=(g++-mingw-w64-i686 gcc-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386
               fonts-wine libxcursor1:i386 libxrender1:i386 libxfixes3:i386 locales
               x11-xkb-utils xkb-data)
# The benchmarks, built with the tests, feed input through the X server's XTEST extension and run
# the probes under a session bus of their own (dbus-run-session); the fuzz target needs clang and
# its libFuzzer runtime.
bench_packages=(libxcb-xtest0-dev dbus)
fuzz_packages=(clang-14 libclang-rt-14-dev)
