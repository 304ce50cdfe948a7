# The Debian packages each command needs; sourced by run.sh and test.sh.
# shellcheck disable=SC2034
build_packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev libgl-dev fonts-liberation2
                fonts-dejavu-core)
test_packages=(xvfb xauth openbox xdotool x11-utils imagemagick
               binutils-mingw-w64-i686 cpp desktop-file-utils appstream)
