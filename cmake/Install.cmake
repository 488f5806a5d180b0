# What `cmake --install` puts where. The programs look for their plug-ins in their own folder, so
# programs and plug-ins share a folder of their own; the folder on the PATH gets links to the
# programs. The desktop menu gets the program's entry and icon.
include(GNUInstallDirs)

set(GLIMMORA_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/glimmora)
set(glimmora_programs glimmora glimmora-cli)

# Every shipped plug-in: the "glm_" targets of the plug-in folders.
set(glimmora_shipped_plugins)
get_property(plugin_folders DIRECTORY ${PROJECT_SOURCE_DIR}/plugins PROPERTY SUBDIRECTORIES)
foreach(folder IN LISTS plugin_folders)
  get_property(folder_targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  list(FILTER folder_targets INCLUDE REGEX "^glm_")
  list(APPEND glimmora_shipped_plugins ${folder_targets})
endforeach()

install(TARGETS ${glimmora_programs} RUNTIME DESTINATION ${GLIMMORA_INSTALL_PROGRAM_DIR})
install(TARGETS ${glimmora_shipped_plugins} LIBRARY DESTINATION ${GLIMMORA_INSTALL_PROGRAM_DIR})
# glimmora-cli runs its byte commands itself and loads every other one from this module beside it.
install(TARGETS glimmora-cli-commands LIBRARY DESTINATION ${GLIMMORA_INSTALL_PROGRAM_DIR})

# The link is relative, so the installed tree can move (DESTDIR, a different prefix at install time).
file(RELATIVE_PATH program_dir_from_bin /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${GLIMMORA_INSTALL_PROGRAM_DIR})
foreach(program IN LISTS glimmora_programs)
  install(CODE "
    set(bin_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin_dir}\")
    message(STATUS \"Installing: \${bin_dir}/${program}\")
    file(CREATE_LINK \"${program_dir_from_bin}/${program}\" \"\${bin_dir}/${program}\" SYMBOLIC)
  ")
endforeach()

# The MIME types of the readable formats: the built-in ones (JPEG, video and MP3; the camera
# previews ".thm" have none, BMP is only written) and those of the shipped plug-ins, as the shared
# MIME database names their extensions. The app tests compare the configured entry with what the
# program writes for the format registry, so a format added without its MIME type fails them.
set(GLIMMORA_MIME_TYPES
  image/jpeg
  video/x-msvideo
  video/quicktime
  video/mpeg
  video/x-ms-wmv
  audio/mpeg
  image/png
  image/tiff
  image/gif)

# Configured into the build tree where an installed tree would hold it, for the tests.
set(glimmora_desktop_entry ${PROJECT_BINARY_DIR}/share/applications/glimmora.desktop)
configure_file(${PROJECT_SOURCE_DIR}/src/app/desktop/glimmora.desktop.in ${glimmora_desktop_entry} @ONLY)
install(FILES ${glimmora_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/src/app/desktop/glimmora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
