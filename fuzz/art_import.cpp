// Any bytes as text-mode art, a raw screen image and ANSI, with or without SAUCE: each is
// imported or refused, and what is imported always makes a source that compiles.
#include <cstdint>
#include <span>

#include "picture/import.h"
#include "picture/source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  for (auto import : {picture::import_bin, picture::import_ans}) {
    picture::Imported art;
    try {
      art = import(file);
    } catch (const picture::NotTextArt&) {
      continue;
    }
    art.picture.name = "art.obr";
    picture::parse_source(picture::write_source(art.picture));  // a SourceError ends the run
  }
  return 0;
}
