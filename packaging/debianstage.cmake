# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the files it is about to package (CPACK_PRE_BUILD_SCRIPTS):
# what only the Debian package has.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

# CPack has stripped the symbols; the compiler's version, which the C runtime's
# start-up files bring along, goes too, as Debian's own packages drop it.
file(GLOB programs ${root}/bin/* ${root}/libexec/quorvel/*)
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_QUORVEL_STRIP} --remove-section=.comment ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Fixed modes, whatever the umask.
set(overrides ${root}/share/lintian/overrides)
file(MAKE_DIRECTORY ${overrides})
file(CHMOD ${root}/share/lintian ${overrides} PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(COPY_FILE ${CPACK_QUORVEL_LINTIAN_OVERRIDES} ${overrides}/quorvel)
file(CHMOD ${overrides}/quorvel PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
