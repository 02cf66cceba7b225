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

# qv_add_test(NAME name SOURCES ... LIBS ... [LABELS ...] [AS_USER])
# Builds one Qt Test executable into build/tests and registers it with CTest.
# Tests run on the offscreen platform with a private "Windows folder".
# AS_USER: the test needs the rights of a normal user (read-only files bind
# no one else); run as root, it runs as the user that tools/test creates.
function(qv_add_test)
    cmake_parse_arguments(ARG "AS_USER" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
    qv_test_headers(${ARG_NAME})
    set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(ARG_AS_USER)
        add_test(NAME ${ARG_NAME} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/as-test-user $<TARGET_FILE:${ARG_NAME}>)
    else()
        add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    endif()
    set(work ${CMAKE_BINARY_DIR}/test-work/${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUORVEL_WINDOWS_DIR=${work}/windows;QUORVEL_SENDTO_DIR=${work}/sendto;QUORVEL_PROGRAM_BIN=${QV_PROGRAM_DIR};QUORVEL_TEST_WORK=${work}"
        LABELS "${ARG_LABELS}"
        FIXTURES_REQUIRED program_folder
        TIMEOUT ${QV_TEST_TIMEOUT})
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
        # An executable, so that its header is built with the tests' own
        # flags; it stays among the tests, out of the program folder.
        set_target_properties(qv_test_pch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    endif()
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM qv_test_pch)
    target_compile_options(${target} PRIVATE -Winvalid-pch)
    # Loading the shared header costs seconds; the moc collection file of a
    # test is mostly empty (its test includes its own moc output), so it
    # is compiled without it.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# The targets, in `dir` and every folder added below it so far, that the build
# puts into the program folder or a folder inside it.
function(qv_program_targets out dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    set(found)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            get_target_property(place ${target} RUNTIME_OUTPUT_DIRECTORY)
        elseif(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
            get_target_property(place ${target} LIBRARY_OUTPUT_DIRECTORY)
        else()
            continue()
        endif()
        cmake_path(IS_PREFIX QV_PROGRAM_DIR "${place}" NORMALIZE inside)
        if(inside)
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        qv_program_targets(more ${child})
        list(APPEND found ${more})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# qv_install_programs(destination)
# Installs the programs and libraries built into the program folder so far,
# each in its place below `destination`, where they find each other rather
# than in the build tree. What else the folder holds (settings and temporary
# files of a program started from it) is not installed.
function(qv_install_programs destination)
    qv_program_targets(targets ${PROJECT_SOURCE_DIR})
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            get_target_property(place ${target} RUNTIME_OUTPUT_DIRECTORY)
        else()
            get_target_property(place ${target} LIBRARY_OUTPUT_DIRECTORY)
        endif()
        file(RELATIVE_PATH folder ${QV_PROGRAM_DIR} ${place})
        set(runpath "$ORIGIN")
        if(folder)
            file(RELATIVE_PATH up ${place} ${QV_PROGRAM_DIR})
            set(runpath "$ORIGIN/${up}")
        endif()
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "${runpath}")
        install(TARGETS ${target}
            RUNTIME DESTINATION ${destination}/${folder}
            LIBRARY DESTINATION ${destination}/${folder})
    endforeach()
endfunction()
