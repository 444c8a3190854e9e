# A function that configures a build folder for this checkout. To be sourced from the checkout's top folder.

# configure PRESET FOLDER [CMAKE ARGUMENTS…]
# A folder that was configured for a checkout elsewhere, which was moved or copied since, is configured afresh: CMake
# refuses to reuse it, and its paths would point at the old place.
configure() {
    local preset=$1 folder=$2
    shift 2
    local fresh=()
    if [[ -f $folder/CMakeCache.txt ]] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$folder/CMakeCache.txt"; then
        fresh=(--fresh)
    fi
    # VELMORA_WERROR=ON in the environment makes warnings errors in this folder from then on.
    local werror=()
    [[ -n ${VELMORA_WERROR:-} ]] && werror=(-DVELMORA_WERROR="$VELMORA_WERROR")
    cmake --preset "$preset" -B "$folder" "${fresh[@]}" "${werror[@]}" "$@"
}
