# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler and linker flags every Debian package is built with
# (dpkg-buildflags, all hardening features), and what a package that ships no
# libraries of its own does not need.

# Qt's project setup gives installed programs a RUNPATH to find libraries
# beside them; Qt and everything else come from the system's library folders.
set(CMAKE_SKIP_INSTALL_RPATH ON)
# Installed folders get the same modes under any umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Off by default so that the sanitizer and fuzz builds keep only their own
# flags; the default preset, which make build, install and package use, sets it.
option(QUORVEL_DEBIAN_BUILDFLAGS "Build with dpkg-buildflags' hardening flags" OFF)
if(NOT QUORVEL_DEBIAN_BUILDFLAGS)
    return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
# Run from the source folder, so that -ffile-prefix-map maps it (and build/
# inside it) to "." and no build's folder ends up in a program.
function(debian_buildflags variable flag)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${flag}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} "${flags}" PARENT_SCOPE)
endfunction()
debian_buildflags(cppflags CPPFLAGS)
debian_buildflags(cflags CFLAGS)
debian_buildflags(cxxflags CXXFLAGS)
debian_buildflags(ldflags LDFLAGS)
# -fno-ident: no compiler version in a .comment section. C too: the keeper's
# Wayland protocol code is generated C.
string(APPEND CMAKE_C_FLAGS " ${cppflags} ${cflags} -fno-ident")
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags} -fno-ident")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${ldflags}")
string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${ldflags}")
