# `cpack` builds the Debian package: qmxzorva_3.86_<arch>.deb, its
# dependencies read from the shared libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qmxzorva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The QMX-Zorva developers")
set(CPACK_PACKAGE_CONTACT "The QMX-Zorva developers <${ZORVA_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "computerized psychologist for the text console")
set(CPACK_PACKAGE_DESCRIPTION
    "Zorva talks in English with one patient at a time on an 80x25 colour text\n\
screen. She asks for the patient's first name, greets for the time of day or\n\
the holiday, and answers each line typed with one line of her own, typed out\n\
letter by letter with speaker clicks. Her answers come from a knowledge base\n\
of keyword groups and reply templates that echo the patient's own words with\n\
first and second person swapped. Every conversation is logged.\n\
\n\
The package also holds qmxzorva-kb, the tool with which authors of the\n\
knowledge base check it and replay conversations through it.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${ZORVA_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
