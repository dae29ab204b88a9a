# A Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavroli-bushema)
set(CPACK_PACKAGE_VENDOR "ТАВРОЛИ-БУШЕМА developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Noughts and crosses against the computer")
set(CPACK_PACKAGE_CONTACT "ТАВРОЛИ-БУШЕМА developers <tavroli-bushema@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The Qt libraries come from the binary's own links; the fonts it shows its texts with are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-lato, fonts-liberation2, qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
