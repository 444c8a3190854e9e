# Every target is made of one folder. Sub-folders with a CMakeLists.txt are targets of their own.
function(velmora_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB nested CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        cmake_path(GET list_file PARENT_PATH folder)
        file(GLOB_RECURSE foreign "${folder}/*.cpp")
        list(REMOVE_ITEM sources "" ${foreign})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# velmora_library(<name> <libraries>...): the folder's sources, less main.cpp, as a library.
function(velmora_library name)
    velmora_folder_sources(sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # A folder links only to folders added before it, so the layers point one way.
    foreach(library IN LISTS ARGN)
        if(NOT TARGET ${library})
            message(FATAL_ERROR "${name} links ${library}, which is not a library added before it")
        endif()
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# velmora_embed(<target> <prefix> <files>...): files below data/, readable at run time as ":/<prefix>/<path>".
function(velmora_embed target prefix)
    list(TRANSFORM ARGN PREPEND "${PROJECT_SOURCE_DIR}/data/" OUTPUT_VARIABLE files)
    qt_add_resources(${target} ${target}_${prefix} PREFIX "/${prefix}" BASE "${PROJECT_SOURCE_DIR}/data" FILES ${files})
endfunction()

# velmora_tests(<name> <libraries>...): the folder's sources as one test program.
function(velmora_tests name)
    velmora_folder_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    # Optimising test code would triple its build time and gain nothing.
    target_compile_options(${name} PRIVATE -O0)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# velmora_subfolders(<folders>...): adds the folders, in this order.
function(velmora_subfolders)
    foreach(folder IN LISTS ARGN)
        file(GLOB present CONFIGURE_DEPENDS "${folder}/CMakeLists.txt")
        if(present)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
