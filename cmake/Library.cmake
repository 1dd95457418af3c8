# What every source file of the library is compiled and linked with.
add_library(spielkern_internal INTERFACE)
target_include_directories(spielkern_internal INTERFACE include src)
target_include_directories(spielkern_internal SYSTEM INTERFACE ${UTFCPP_INCLUDE_DIR} ${ASIO_INCLUDE_DIR})
target_link_libraries(spielkern_internal INTERFACE LibXml2::LibXml2 ZLIB::ZLIB fmt::fmt PkgConfig::SIGC PkgConfig::PYTHON
                                                   PkgConfig::SODIUM Threads::Threads ${CMAKE_DL_LIBS})
set_source_files_properties(src/scripting/PythonHandler.cpp PROPERTIES
                            COMPILE_DEFINITIONS SPIELKERN_PYTHON_HOME="${PYTHON_PREFIX}" SKIP_PRECOMPILE_HEADERS ON)

set(SPIELKERN_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstdio> <cstring> <deque> <functional> <limits> <list> <map> <memory>
    <numeric> <optional> <set> <span> <string> <string_view> <tuple> <unordered_map> <unordered_set> <utility> <vector>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
add_library(spielkern_pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
target_link_libraries(spielkern_pch PRIVATE spielkern_internal)
target_precompile_headers(spielkern_pch PRIVATE ${SPIELKERN_STANDARD_HEADERS})

# The library reads its thread storage by a plain load from the thread's static block, not by a call per read. A
# program that loads the library after its start must find room for that block in the C library's small reserve: the
# larger per-thread indexes and lists are kept on the heap, so that the block holds little more than pointers and the
# day's memos. The world-database module, always loaded at run time, keeps the general model.
set(SPIELKERN_TLS_MODELL $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-ftls-model=initial-exec>)

# One object target per folder, so that a folder compiles alone.
set(SPIELKERN_OBJECTS)
foreach(folder platform foundation game world clubs teams people cups match events worldgen manager contracts economy
               stadium training statistics newspaper communication scripting network)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
    if(sources)
        add_library(spielkern_${folder} OBJECT ${sources})
        target_link_libraries(spielkern_${folder} PRIVATE spielkern_internal)
        target_compile_options(spielkern_${folder} PRIVATE ${SPIELKERN_TLS_MODELL})
        target_precompile_headers(spielkern_${folder} REUSE_FROM spielkern_pch)
        list(APPEND SPIELKERN_OBJECTS $<TARGET_OBJECTS:spielkern_${folder}>)
    endif()
endforeach()

add_library(spielkern SHARED ${SPIELKERN_OBJECTS})
target_link_libraries(spielkern PRIVATE spielkern_internal PUBLIC PkgConfig::SIGC)
target_include_directories(spielkern PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
# Never unloaded: the interpreter, which is never finalised, keeps pointers into it.
target_link_options(spielkern PRIVATE LINKER:--no-undefined LINKER:-z,nodelete)
set_target_properties(spielkern PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                           LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/spielkern.map)
target_link_options(spielkern PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/spielkern.map)
