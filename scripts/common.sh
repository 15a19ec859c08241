# Shared by ./play and ./check, which source it from the repository's root.

step() {
    echo "==> $*"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja ]]; then
        step "Configuring build/$preset"
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    step "Building build/$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
