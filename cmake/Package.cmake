# `cpack -G DEB` in a release build folder makes the Debian package of what cmake/Install.cmake
# installs. The libraries it needs are found by dpkg-shlibdeps from the programs and plug-ins, so
# the package names exactly the Qt and JPEG libraries this build links.
set(CPACK_PACKAGE_NAME glimmora)
set(CPACK_PACKAGE_VENDOR "Glimmora")
set(CPACK_PACKAGE_CONTACT "Glimmora <glimmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Browse, view and organise digital-camera pictures")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop program for camera pictures: folder tree, thumbnails, large view, full screen and \
picture shows, every piece of picture data cameras store, lossless JPEG rotation and cropping, \
resizing and conversion. glimmora-cli is its command-line face.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The plug-ins and the command module sit beside the programs, outside the linker's folders.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
# Qt's plug-ins are loaded at run time, so no library names them: the platform plug-ins for an X11
# desktop and the TIFF reader of glm_qtformats; Wayland's platform plug-in and the desktop's opener
# and mail helpers are welcome where they are used.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")

include(CPack)
