# Install and package: the two programs, the launcher the desktop menu starts, the default
# program directory, the manual pages, the documents, and what a Linux desktop and a
# software centre read to list the program and its five file kinds. Included from the
# top-level CMakeLists.txt once the programs are defined.
include(GNUInstallDirs)
set(QORV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/qorv-pro)
set(QORV_APP_ID example.hollrane.QorvPro)
set(QORV_DEB_RELEASE 1)

# The package's changelog and AppStream releases name the version: a new version without
# its entries is refused here rather than shipped.
file(STRINGS packaging/changelog QORV_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT QORV_CHANGELOG_TOP MATCHES "^qorv-pro \\(${PROJECT_VERSION}-${QORV_DEB_RELEASE}\\) ")
    message(FATAL_ERROR "packaging/changelog does not start with version "
                        "${PROJECT_VERSION}-${QORV_DEB_RELEASE}: ${QORV_CHANGELOG_TOP}")
endif()
file(READ packaging/${QORV_APP_ID}.metainfo.xml QORV_METAINFO)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${QORV_METAINFO}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "the newest release of packaging/${QORV_APP_ID}.metainfo.xml is "
                        "'${CMAKE_MATCH_1}', not ${PROJECT_VERSION}")
endif()
# Generated files carry the date of the changelog's newest entry, so that two builds of
# one version are the same.
file(STRINGS packaging/changelog QORV_CHANGELOG_TRAILER REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" QORV_RELEASE_DATE "${QORV_CHANGELOG_TRAILER}")
execute_process(COMMAND date -u -d "${QORV_RELEASE_DATE}" +%s
    OUTPUT_VARIABLE QORV_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

install(TARGETS qorv qorv-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS packaging/qorv-pro DESTINATION ${CMAKE_INSTALL_BINDIR})

# The default program directory, file by file: data/ also holds what runs and tests leave
# there (results/, a ledger, backups), none of which may be shipped.
set(QORV_DATA_FILES
    com.dat
    commentary/default.qcm
    commentary/face.qcm
    commentary/heel.qcm
    commentary/veteran.qcm
    "gimmicks/Battle Royal.q3g"
    "gimmicks/Falls Count Anywhere.q3g"
    "gimmicks/Ladder Match.q3g"
    "gimmicks/Steel Cage.q3g"
    "gimmicks/Street Fight.q3g"
    "gimmicks/Submission Match.q3g"
    gimmicks/standard.q3g
    help/index.html
    moves/moves.qms
    samples/sample.qfd
    samples/cards/harbor-havoc.json
    samples/cards/tuesday-tides.json)
foreach(file IN LISTS QORV_DATA_FILES)
    get_filename_component(folder "${file}" DIRECTORY)
    install(FILES "data/${file}" DESTINATION ${CMAKE_INSTALL_DATADIR}/qorv-pro/data/${folder})
endforeach()

install(FILES packaging/${QORV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${QORV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/qorv-pro-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME qorv-pro.xml)
install(FILES packaging/qorv-pro.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES src/cli/qorv-cli.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
    RENAME qorv-cli)

# The documents keep the tree's layout, so that the README's links work in the installed
# copy too.
install(FILES README.md packaging/copyright DESTINATION ${QORV_DOC_DIR})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME qorv-pro)
install(FILES docs/cards.md docs/ledger.md docs/odds-window.png docs/results-summary.png docs/roster-table.png
              docs/roster-table-200.png docs/site.md DESTINATION ${QORV_DOC_DIR}/docs)

# Manual pages, compressed as Debian wants them. qorv's and the launcher's are made by
# help2man from their --help, so that the page and the help cannot drift apart;
# qorv-cli's is written by hand.
set(QORV_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(QORV_MAN_PAGES ${QORV_MAN_DIR}/qorv-cli.1.gz)
add_custom_command(OUTPUT ${QORV_MAN_DIR}/qorv-cli.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QORV_MAN_DIR}
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/src/cli/qorv-cli.1 > ${QORV_MAN_DIR}/qorv-cli.1.gz
    DEPENDS src/cli/qorv-cli.1 VERBATIM)
find_program(QORV_HELP2MAN help2man)
if(QORV_HELP2MAN)
    function(qorv_help2man name summary program)
        add_custom_command(OUTPUT ${QORV_MAN_DIR}/${name}.1.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${QORV_MAN_DIR}
            COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${QORV_SOURCE_DATE_EPOCH}
                    QORV_PROGRAM=$<TARGET_FILE:qorv>
                    ${QORV_HELP2MAN} --no-info --section=1 --name=${summary}
                    "--source=Qorv Pro ${PROJECT_VERSION}" "--manual=User Commands"
                    --include=${PROJECT_SOURCE_DIR}/packaging/${name}.h2m
                    --output=${QORV_MAN_DIR}/${name}.1 ${program}
            COMMAND gzip -9n -f ${QORV_MAN_DIR}/${name}.1
            DEPENDS qorv ${program} packaging/${name}.h2m VERBATIM)
    endfunction()
    qorv_help2man(qorv "the desktop program of Qorv Pro, a wrestling federation manager"
                  $<TARGET_FILE:qorv>)
    qorv_help2man(qorv-pro "start Qorv Pro with a program directory of the user's own"
                  ${PROJECT_SOURCE_DIR}/packaging/qorv-pro)
    list(APPEND QORV_MAN_PAGES ${QORV_MAN_DIR}/qorv.1.gz ${QORV_MAN_DIR}/qorv-pro.1.gz)
else()
    message(STATUS "help2man not found: no manual pages for qorv and qorv-pro")
endif()
add_custom_target(man ALL DEPENDS ${QORV_MAN_PAGES})
install(FILES ${QORV_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.Debian.gz
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog
            > ${CMAKE_BINARY_DIR}/changelog.Debian.gz
    DEPENDS packaging/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.Debian.gz DESTINATION ${QORV_DOC_DIR})

set(CPACK_PACKAGE_NAME qorv-pro)
set(CPACK_PACKAGE_VENDOR "Hollrane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Wrestling federation manager and simulator")
# The extended description; CPack writes an apostrophe in it as "&apos;", so it has none.
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description.txt)
set(CPACK_PACKAGE_CONTACT "Qorv Pro developers <qorv@hollrane.example>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.hollrane.example/qorv/")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QORV_DEB_RELEASE})
# Debian's sections have none for sports management. Not "games": the programs live in
# /usr/bin and are a record keeper and publisher as much as a simulator; not "x11":
# qorv-cli needs no display. "misc" is the section for what fits no other.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries come from the binaries (dpkg-shlibdeps). Beyond them: Qt's platform
# plugins, which libqt6gui6 only recommends, without which qorv cannot open a window;
# xdg-open for --open and the reports the windows open; the file kinds' database.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils, shared-mime-info")
# The binaries are stripped and their debug symbols go into a package of their own,
# qorv-pro-dbgsym (a .ddeb). CPack strips them itself when it splits the symbols off, and
# finds none to split off once CPACK_STRIP_FILES has stripped them first, so that one
# stays off.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/FixDebugPackage.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
