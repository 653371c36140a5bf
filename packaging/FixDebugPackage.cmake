# Run by CPack after it made the packages. CPack writes the md5sums of the debug symbols
# package with the absolute paths of its staging folder (dpkg --verify and lintian then
# find none of the files) and gives the package no /usr/share/doc entry; this rebuilds it
# with both right, the entry being a link to qorv-pro's, as Debian's dbgsym packages do.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "-dbgsym_.*\\.ddeb$")
        continue()
    endif()
    set(work "${CPACK_TOPLEVEL_DIRECTORY}/dbgsym-rebuild")
    file(REMOVE_RECURSE "${work}")
    execute_process(COMMAND dpkg-deb -R "${package}" "${work}" COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB_RECURSE files RELATIVE "${work}" "${work}/usr/*")
    list(SORT files)
    set(sums "")
    foreach(file IN LISTS files)
        file(MD5 "${work}/${file}" md5)
        string(APPEND sums "${md5}  ${file}\n")
    endforeach()
    file(WRITE "${work}/DEBIAN/md5sums" "${sums}")
    file(MAKE_DIRECTORY "${work}/usr/share/doc")
    file(CREATE_LINK qorv-pro "${work}/usr/share/doc/qorv-pro-dbgsym" SYMBOLIC)
    execute_process(COMMAND dpkg-deb --root-owner-group --build "${work}" "${package}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${work}")
endforeach()
