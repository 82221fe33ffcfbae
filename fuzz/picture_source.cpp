// Any text as a picture source: it compiles or is refused with the line at fault, and a
// picture it gives, written as a source again, gives back the same cells.
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "picture/source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  picture::Picture p;
  try {
    p = picture::parse_source({reinterpret_cast<const char*>(data), size});
  } catch (const picture::SourceError& e) {
    fuzz::check(e.line() >= 1, "a source error names no line");
    return 0;
  }
  const picture::Picture again = picture::parse_source(picture::write_source(p));
  fuzz::check(again.cells == p.cells, "a written source gives other cells");
  return 0;
}
