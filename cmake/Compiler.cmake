set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
# A newer compiler or Qt warns of more; that must not stop a first build, only a developer's.
if(VELMORA_WERROR)
    add_compile_options(-Werror)
endif()
# Designated initialisers leave out the members that keep their default.
add_compile_options(-Wno-missing-field-initializers)
# A fused multiply-add rounds differently, and results must be the same on every machine.
add_compile_options(-ffp-contract=off)
add_compile_definitions(QT_NO_KEYWORDS)

if(VELMORA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(VELMORA_FUZZ)
    # Coverage for libFuzzer in every library; only the fuzz targets link its main().
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
