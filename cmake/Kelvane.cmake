# Settings shared by every target, and the functions that declare a layer and a test program.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 sees an overlapping copy in "text" + std::string (its bug 105651).
    add_compile_options(-Wno-restrict)
endif()
include_directories(${PROJECT_SOURCE_DIR})

if(KELVANE_SANITIZERS)
    add_compile_options(-fsanitize=${KELVANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KELVANE_SANITIZERS})
endif()

find_package(Threads REQUIRED)

# kelvane_layer(<target> [SOURCES <file>...] [USES <target>...])
#
# A layer without sources is all headers.
function(kelvane_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    if(arg_SOURCES)
        add_library(${target} STATIC ${arg_SOURCES})
        target_link_libraries(${target} PUBLIC ${arg_USES})
    else()
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${arg_USES})
    endif()
endfunction()

# kelvane_test(<target> SOURCES <file>... [USES <target>...] [MAIN <target>])
#
# A GoogleTest program. Its tests carry the name of their top folder under tests/ as their label.
# If one has "Concurren" in its name, the program is among those that the tsan preset builds.
function(kelvane_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MAIN" "SOURCES;USES")
    if(NOT arg_MAIN)
        set(arg_MAIN GTest::gtest_main)
    endif()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" label ${folder})

    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_USES} test_support GTest::gmock ${arg_MAIN})
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${label} TIMEOUT 300
            ENVIRONMENT LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/leaks.supp:print_suppressions=0)

    foreach(source ${arg_SOURCES})
        file(STRINGS ${source} concurrent REGEX "Concurren")
        if(concurrent)
            add_dependencies(concurrency_tests ${target})
        endif()
    endforeach()
endfunction()
