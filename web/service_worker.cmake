# Writes the site's service worker: the template with the site's files and
# a build name taken from their contents, so that every build with other
# files caches them under a name of its own.
# cmake -DSITE=folder -DFILES=a;b;c -DTEMPLATE=zorva_sw.js.in -P service_worker.cmake
set(contents "")
set(names "")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} sum)
  string(APPEND contents "${file} ${sum}\n")
  list(APPEND names "'${file}'")
endforeach()
string(SHA256 build "${contents}")
string(SUBSTRING ${build} 0 16 ZORVA_BUILD)
list(JOIN names ", " ZORVA_FILES)
configure_file(${TEMPLATE} ${SITE}/zorva_sw.js @ONLY)
