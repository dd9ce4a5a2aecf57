# The tree is its own source list: a folder is a library or a program, and every file in it belongs to that.

# The C++ files under a folder. A sub-folder named "main" holds a program of its own and is left out.
function(nelka_sources out folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    file(GLOB_RECURSE program_files ${folder}/main/*)
    list(REMOVE_ITEM files ${program_files} "")
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Gives a target the project's include path, its base libraries and the precompiled header.
function(nelka_use_common target)
    target_link_libraries(${target} PRIVATE nelka_common)
    target_precompile_headers(${target} REUSE_FROM nelka_precompiled)
endfunction()

# nelka_library(FOLDER [LIBRARY...]) makes nelka_FOLDER.
function(nelka_library folder)
    nelka_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    add_library(nelka_${folder} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    nelka_use_common(nelka_${folder})
    target_link_libraries(nelka_${folder} PRIVATE ${ARGN})
endfunction()

# nelka_program(NAME [LIBRARY...]) makes build/NAME from the current folder.
function(nelka_program name)
    nelka_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    nelka_use_common(${name})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} pack)
endfunction()

# Adds every sub-folder of `folder` that has a CMakeLists.txt.
function(nelka_add_subdirectories folder)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH directory)
        add_subdirectory(${directory})
    endforeach()
endfunction()
