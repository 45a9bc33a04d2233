# Debian 12 packages, and the one routine that installs the missing ones. Sourced by the scripts at
# the root of the repository.

BUILD_PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-svg-dev libgl-dev libcanberra-dev libcanberra-pulse libcups2-dev libxcb1-dev
                libhunspell-dev fonts-dejavu-core qt6-gtk-platformtheme qt6-l10n-tools)
TEST_PACKAGES=(pulseaudio pulseaudio-utils fiu-utils libfiu-dev xvfb xauth xdotool procps
               cups-daemon cups-client poppler-utils trayer openbox x11-utils locales
               dpkg-dev file appstream desktop-file-utils groff-base dbus at-spi2-core python3-pyatspi
               hunspell-en-us hunspell-de-de syncthing)
BENCH_PACKAGES=(libbenchmark-dev libxcb1-dev libxcb-damage0-dev xvfb)
# Making and checking the Debian package: dpkg-shlibdeps computes its dependencies.
PACKAGE_PACKAGES=(dpkg-dev file)

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Quillbox needs these Debian packages; install them as root, then run this again:" >&2
        echo "  apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

# Generates the named locales (en_US.UTF-8 ...) that are missing; the date tests read their formats.
ensure_locales() {
    local missing=()
    local name
    for name in "$@"; do
        locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" || missing+=("$name")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "The tests read these locales; generate them as root: ${missing[*]}" >&2
        return 0
    fi
    for name in "${missing[@]}"; do
        localedef -i "${name%%.*}" -f UTF-8 "$name" >&2 || true
    done
}

jobs_for_build() {
    nproc 2>/dev/null || echo 2
}
