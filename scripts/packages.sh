# The Debian packages the project needs, and a function that installs the missing ones. To be sourced.

build_packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
    libsqlite3-dev libxxhash-dev pkgconf
    fonts-liberation
    # The subscripts and Greek letters of window titles, which the desktop draws in fonts of its own choice.
    fonts-dejavu-core
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev poppler-utils unzip
    # The desktop of the tests that drive the installed programs. xvfb-run, at hand for a look at one, needs xauth.
    xvfb xauth xdotool openbox x11-utils xclip
)
check_packages=(clang-format clang-tidy git)
# scripts/fuzz builds with clang and links libFuzzer, whose package goes with clang's version: see fuzz_runtime.
fuzz_packages=(clang)
# scripts/on-debian makes a Debian root.
debian_root_packages=(debootstrap debian-archive-keyring)

# The package of libFuzzer and the sanitizers for the clang that is installed, e.g. libclang-rt-19-dev for 1:19.0-63.
fuzz_runtime() {
    local version
    version=$(dpkg-query -W -f='${Version}' clang) || return 1
    version=${version#*:}
    echo "libclang-rt-${version%%[!0-9]*}-dev"
}

# Whether this account may install through sudo. sudo tells so without a password only where it needs none; where it
# needs one, it asks for it also of an account that may not use it, and only then refuses. An account that needs one
# may use sudo as a member of a group that sudoers lets in, as Debian's lets in the group sudo.
may_use_sudo() {
    sudo -n true 2>/dev/null || sudo -n -l apt-get >/dev/null 2>&1 && return 0
    local group
    for group in $(id -Gn); do
        [[ $group == sudo || $group == admin || $group == wheel ]] && return 0
    done
    return 1
}

# The commands that install packages, as this script runs them: the package lists are fetched first, since a machine
# whose lists are stale is offered versions that the archive no longer holds.
update_command=(apt-get update -qq)
install_command=(env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends)

# Says why this account cannot install PACKAGES…, and asks for the commands to be run as root as they stand.
# ask_for_root REASON PACKAGES…
ask_for_root() {
    echo "$1 Please run as root: ${update_command[*]} && ${install_command[*]} ${*:2}" >&2
}

install_missing() {
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID == 0)); then
        echo "Installing: ${missing[*]}"
    elif ! command -v sudo >/dev/null; then
        ask_for_root "There is no sudo here." "${missing[@]}"
        return 1
    elif ! may_use_sudo; then
        ask_for_root "This account may not use sudo." "${missing[@]}"
        return 1
    else
        echo "Installing through sudo: ${missing[*]}"
        as_root=(sudo)
    fi
    if ! "${as_root[@]}" "${update_command[@]}" || ! "${as_root[@]}" "${install_command[@]}" "${missing[@]}"; then
        # sudo's own error, of a user who may not use it for one, does not say what to do instead.
        ((EUID == 0)) || ask_for_root "Could not install through sudo." "${missing[@]}"
        return 1
    fi
}
