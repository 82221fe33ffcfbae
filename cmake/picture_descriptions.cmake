# Writes the table of what each picture shows, from the `description:` lines of the picture
# sources, as a C++ file the game links in: the game then says the description wherever it
# shows the picture, whichever picture files lie in its directory.
#   cmake -DPICTURES=DIR -DOUTPUT=FILE.cpp -P picture_descriptions.cmake
file(GLOB sources ${PICTURES}/*.pic)
list(SORT sources)
set(table "")
foreach(source ${sources})
  file(READ ${source} text)
  # Semicolons would split the lines as a CMake list: they stand aside until written out.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(name "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "glyphs:")
      break()
    elseif(line MATCHES "^name:(.*)$")
      string(STRIP "${CMAKE_MATCH_1}" name)
    elseif(line MATCHES "^description:(.*)$")
      string(STRIP "${CMAKE_MATCH_1}" said)
      if(name STREQUAL "")
        message(FATAL_ERROR "${source}: a description before the name: line")
      endif()
      string(REPLACE "\\" "\\\\" said "${said}")
      string(REPLACE "\"" "\\\"" said "${said}")
      string(REPLACE "<semicolon>" ";" said "${said}")
      string(APPEND table "    {\"${name}\", \"${said}\"_k},\n")
    endif()
  endforeach()
endforeach()
set(code "// Made by the build from the pictures' sources: do not edit.
#include \"screen/picture_descriptions.h\"

namespace screen {

namespace {

constexpr PictureDescriptionLine lines[] = {
${table}};

}  // namespace

std::span<const PictureDescriptionLine> picture_description_lines() { return lines; }

}  // namespace screen
")
file(WRITE ${OUTPUT} "${code}")
