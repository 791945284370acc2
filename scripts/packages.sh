# Debian packages the game needs to build, run and test; sourced by run.sh and
# test.sh. Installs only what is missing (apt-get, through sudo when not root).

ROOMDRIVE_PACKAGES=(
    build-essential cmake pkg-config
    libglfw3-dev libx11-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
    libopenal-dev libalut-dev libstb-dev libmpv-dev
    libgtest-dev libbenchmark-dev libtinyobjloader-dev
    fonts-dejavu-core
    xvfb xauth xdotool x11-utils x11-apps imagemagick bc python3
    dpkg-dev file lintian desktop-file-utils appstream groff-base
)

install_missing_packages() {
    local missing=()
    local package
    for package in "${ROOMDRIVE_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
