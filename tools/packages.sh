# The Debian 12 packages that the project needs. Sourced by ./play, ./check and .ci/run.

game_packages=(
    clang-19 libclang-rt-19-dev g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev
    libfreetype-dev fonts-dosis fonts-dejavu-core timgm6mb-soundfont
    nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libssl-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
test_packages=(sqlite3 xvfb xauth xdotool)
lint_packages=(clang-format-19 clang-tidy-19 llvm-19)
