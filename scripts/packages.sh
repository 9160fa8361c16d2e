# The Debian 12 packages that the game needs. Read by setup.sh.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev liblz4-dev libgles-dev libegl1 libgl1-mesa-dri libfreetype-dev libchipmunk-dev
    libopenal-dev libsndfile1-dev libsqlite3-dev libcurl4-openssl-dev ca-certificates
    rapidjson-dev libtinyxml2-dev libfmt-dev libcli11-dev libbenchmark-dev
    libcairo2-dev libharfbuzz-bin fonts-motoya-l-cedar fonts-noto-cjk
)

# SDL's message box on X11 draws with the server's own fonts, which Xvfb has none of without xfonts-base; xdotool
# closes it. strace counts the syncs that a save makes.
TEST_PACKAGES=(libgtest-dev libgmock-dev libcpp-httplib-dev default-jdk-headless desktop-file-utils xvfb x11-utils
               xdotool xfonts-base strace)

CI_PACKAGES=(clang-format ccache mold valgrind)
