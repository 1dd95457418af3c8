set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# The build tree has the shape of an installation, so the library finds its data in the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/share/spielkern SYMBOLIC)

# -fwrapv and -ffp-contract=off make a seed give the same world with every optimisation level.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fPIC;-Wall;-Wextra;-Werror;-fwrapv;-ffp-contract=off>")
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-field-initializers>")
# GCC 12 reports these falsely inside the standard library's strings and vectors.
add_compile_options(
    "$<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-array-bounds;-Wno-restrict;-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-maybe-uninitialized>")

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and these allowances let checkouts share objects although they use precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Under the address sanitizer the leak checker reports at exit what the embedded interpreter still holds, which is not
# lost: the interpreter is never finalised. Called at the end of a folder's CMakeLists, it gives that folder's tests
# the list of what the checker passes over, as the fuzz runs have it, and keeps the count of what it passed over out of
# what the tests read of a program's error output.
function(spielkern_tests_ohne_interpreterlecks)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" typ)
    if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${typ}}" MATCHES "-fsanitize=[^ ]*address")
        return()
    endif()
    get_property(tests DIRECTORY PROPERTY TESTS)
    set(lecks "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/fuzz/lsan.supp:print_suppressions=0")
    if(tests)
        set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT ${lecks})
    endif()
endfunction()
