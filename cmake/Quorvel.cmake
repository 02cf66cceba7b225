# Shared build helpers.

# Adds every direct subfolder of the current folder that has a CMakeLists.txt,
# in alphabetical order, unless it is listed in the optional FIRST argument,
# which is added first in the given order.
function(qv_add_subfolders)
    cmake_parse_arguments(ARG "" "" "FIRST" ${ARGN})
    foreach(dir IN LISTS ARG_FIRST)
        add_subdirectory(${dir})
    endforeach()
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(child IN_LIST ARG_FIRST)
            continue()
        endif()
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
           AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# qv_add_test(NAME name SOURCES ... LIBS ... [LABELS ...])
# Builds one Qt Test executable into build/tests and registers it with CTest.
# Tests run on the offscreen platform with a private "Windows folder".
function(qv_add_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
    qv_test_headers(${ARG_NAME})
    set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set(work ${CMAKE_BINARY_DIR}/test-work/${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUORVEL_WINDOWS_DIR=${work}/windows;QUORVEL_SENDTO_DIR=${work}/sendto;QUORVEL_PROGRAM_BIN=${QV_PROGRAM_DIR};QUORVEL_TEST_WORK=${work}"
        LABELS "${ARG_LABELS}"
        TIMEOUT 300)
endfunction()

# qv_add_bench(NAME name SOURCES ... LIBS ...)
# Builds one benchmark into build/bench. Benchmarks are run by hand, never by CTest.
function(qv_add_bench)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS})
    set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Every test program compiles the same large widget headers: they are
# compiled once, into a header that all of them share. The sharing target
# carries no test definitions, which differ from test to test.
function(qv_test_headers target)
    if(NOT TARGET qv_test_pch)
        file(WRITE ${CMAKE_BINARY_DIR}/qv_test_pch.cpp "int main() { return 0; }\n")
        add_executable(qv_test_pch ${CMAKE_BINARY_DIR}/qv_test_pch.cpp)
        target_link_libraries(qv_test_pch PRIVATE Qt6::Widgets)
        target_precompile_headers(qv_test_pch PRIVATE <QtWidgets>)
    endif()
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM qv_test_pch)
    target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()
