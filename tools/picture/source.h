// The picture source: a picture as UTF-8 text that reads well in an editor and in a diff.
//
//   vrbol picture
//   name: budova4.obr
//   form: image
//   comment: ...            (any number; lines starting with '#' are comments too)
//   description: ...        (any number: what the picture shows, said line by line)
//   glyphs:                 25 rows of 80 glyphs of the code page
//   foreground:             25 rows of 80 hex digits 0-F
//   background:             25 rows of 80 digits 0-7
//   blink:                  25 rows of 80 marks, '.' steady, '*' blinking
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "picture/picture.h"

namespace picture {

// A fault in a source, with the 1-based line it was found on.
class SourceError : public std::runtime_error {
 public:
  SourceError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

Picture parse_source(std::string_view text);
std::string write_source(const Picture& picture);

inline constexpr std::string_view source_signature = "vrbol picture";

}  // namespace picture
