# The Debian packages that the scripts beside this file need.

demo_packages=(
    cmake ninja-build python3 googletest
    g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-posix wine wine64
)
test_packages=("${demo_packages[@]}" g++ clang-format libgtest-dev libbenchmark-dev)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}"
}
