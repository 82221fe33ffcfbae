# Writes the page's service worker into SITE from TEMPLATE: the list of every file in the
# folder, and a cache name made from their contents, so that a build that changes any of
# them gets a cache of its own and the old one is dropped. The compressed copies are left
# out: they are the same files for a server to send, and the page never asks for them.
#   cmake -DSITE=DIR -DTEMPLATE=FILE -P service_worker.cmake
file(GLOB names RELATIVE ${SITE} ${SITE}/*)
list(FILTER names EXCLUDE REGEX "^sw\\.js$|\\.(gz|br)$")
list(SORT names)
set(digests "")
set(files "'./'")
foreach(name ${names})
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  string(APPEND files ", '${name}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES ${files})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
