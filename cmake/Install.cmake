# cmake --install gives a prefix of the same shape as the build tree: the library finds its world database in lib/
# and its data in share/spielkern/ beside itself, so the folders are fixed rather than taken from GNUInstallDirs.
include(CMakePackageConfigHelpers)

install(TARGETS spielkern EXPORT SpielkernTargets LIBRARY DESTINATION lib INCLUDES DESTINATION include)
if(TARGET worlddb)
    install(TARGETS worlddb LIBRARY DESTINATION lib)
endif()
install(DIRECTORY include/spielkern DESTINATION include)
install(DIRECTORY data/ DESTINATION share/spielkern)

install(EXPORT SpielkernTargets NAMESPACE Spielkern:: DESTINATION lib/cmake/Spielkern)
configure_package_config_file(cmake/SpielkernConfig.cmake.in ${PROJECT_BINARY_DIR}/SpielkernConfig.cmake
                              INSTALL_DESTINATION lib/cmake/Spielkern)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/SpielkernConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/SpielkernConfig.cmake ${PROJECT_BINARY_DIR}/SpielkernConfigVersion.cmake
        DESTINATION lib/cmake/Spielkern)

configure_file(cmake/spielkern.pc.in ${PROJECT_BINARY_DIR}/spielkern.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/spielkern.pc DESTINATION lib/pkgconfig)
