# Profile-guided optimisation. The library, the world database and the front end are built twice: a first build,
# instrumented to count every branch and call, plays a season of Germany, saves it and plays a week on from the
# savegame; the second build is compiled with those counts, and each of the three is optimised again as a whole
# when it is linked. It lays out the hot paths together and inlines along them; the arithmetic is the same, so a seed
# gives the same savegame bytes as the release build. `cmake --preset pgo && ninja -C build/pgo spielkern-play` does
# all of it; the counts are made anew whenever the sources change.
option(SPIELKERN_PGO "Build with the counts of a season played by an instrumented build (GCC)" OFF)
if(NOT SPIELKERN_PGO)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    message(FATAL_ERROR "SPIELKERN_PGO needs GCC")
endif()

set(SPIELKERN_PGO_DIR ${PROJECT_BINARY_DIR}/pgo)
set(pgo_profile ${SPIELKERN_PGO_DIR}/profile)
set(pgo_build ${SPIELKERN_PGO_DIR}/build)
set(pgo_game ${SPIELKERN_PGO_DIR}/game)
string(TOUPPER "${CMAKE_BUILD_TYPE}" pgo_type)

# The compiler cache cannot tell which counts an object was made from, so both builds compile without it. Each
# profile file is named for its object below its build folder, so that the two builds find each other's.
unset(CMAKE_CXX_COMPILER_LAUNCHER)
include(ExternalProject)
ExternalProject_Add(
    spielkern_pgo_instrumented
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    PREFIX ${SPIELKERN_PGO_DIR}
    BINARY_DIR ${pgo_build}
    CMAKE_GENERATOR ${CMAKE_GENERATOR}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
               -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
               -DCMAKE_CXX_FLAGS_${pgo_type}=${CMAKE_CXX_FLAGS_${pgo_type}}
               "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS} -fprofile-generate=${pgo_profile} -fprofile-prefix-path=${pgo_build} -fprofile-update=prefer-atomic"
               -DCMAKE_EXE_LINKER_FLAGS=-fprofile-generate
               -DCMAKE_SHARED_LINKER_FLAGS=-fprofile-generate
               -DCMAKE_MODULE_LINKER_FLAGS=-fprofile-generate
               -DCCACHE=OFF
               -DSPIELKERN_PGO=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${pgo_build} --target spielkern-play
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${pgo_build}/bin/spielkern-play ${pgo_build}/lib/libspielkern.so.${PROJECT_VERSION}
                     ${pgo_build}/lib/libDBInterface.so
    INSTALL_COMMAND ""
    TEST_COMMAND "")

# The counts come from a whole season: the matches, the training weeks, the transfer rounds, the season's change, and
# saving and loading. Old counts are removed first, or the new ones would be added to them.
set(pgo_stamp ${SPIELKERN_PGO_DIR}/profile.stamp)
add_custom_command(
    OUTPUT ${pgo_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${pgo_profile} ${pgo_game}
    COMMAND ${pgo_build}/bin/spielkern-play --dir ${pgo_game} --countries GER --seed 1 --seasons 1
            --save ${pgo_game}/season.sav
    COMMAND ${pgo_build}/bin/spielkern-play --dir ${pgo_game} --load ${pgo_game}/season.sav --days 7
    COMMAND ${CMAKE_COMMAND} -E touch ${pgo_stamp}
    DEPENDS ${pgo_build}/bin/spielkern-play ${pgo_build}/lib/libspielkern.so.${PROJECT_VERSION}
            ${pgo_build}/lib/libDBInterface.so
    COMMENT "Playing a season of Germany with the instrumented build, for its counts"
    USES_TERMINAL VERBATIM)
add_custom_target(spielkern_pgo_profile DEPENDS ${pgo_stamp})

# Objects carry both their intermediate code and their machine code: the library, the world database and the front
# end are each optimised as a whole when linked, the test programs link the machine code, which keeps their links
# short. Code that the season never ran (the tests, the fuzz replays) has no counts.
add_compile_options(-fprofile-use=${pgo_profile} -fprofile-prefix-path=${PROJECT_BINARY_DIR} -Wno-missing-profile
                    -flto=auto -ffat-lto-objects)
if(MOLD)
    # The linker keeps the hot, the rarely run and the start-up functions of every object in sections of their own,
    # so the hot ones lie together.
    add_link_options(LINKER:-z,keep-text-section-prefix)
endif()

# Every object compiled with the counts is compiled after the season that made them, and again when they change; the
# library, the world database and the front end are each optimised as a whole when linked.
function(spielkern_pgo_wire)
    foreach(ziel ${ARGN})
        get_target_property(art ${ziel} TYPE)
        if(NOT art MATCHES "^(OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        add_dependencies(${ziel} spielkern_pgo_profile)
        get_target_property(quellen ${ziel} SOURCES)
        list(FILTER quellen EXCLUDE REGEX "^\\$<")
        if(quellen)
            set_source_files_properties(${quellen} TARGET_DIRECTORY ${ziel} PROPERTIES OBJECT_DEPENDS ${pgo_stamp})
        endif()
        if(NOT art STREQUAL OBJECT_LIBRARY)
            target_link_options(${ziel} PRIVATE -flto=auto)
        endif()
    endforeach()
endfunction()
