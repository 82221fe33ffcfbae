/*
 * Passes each shown line to the attached sinks; the transcript sink converts it from Kamenický to
 * UTF-8 behind a translated mark for its kind.
 */
#include "app/game_texts.h"

#include <cerrno>
#include <cstring>

#include "hosts/registry/registry.h"
#include "platform/utf8_path.h"
#include "text/catalogue.h"
#include "text/codepage.h"

namespace app {

// The sinks are not owned, so each must outlive the last line sent.
void TextFanout::text_shown(pc::TextKind kind, text::Bytes line) {
  for (pc::TextSink* s : sinks_) s->text_shown(kind, line);
}

TranscriptFile::TranscriptFile(const std::string& file) : out_(platform::utf8_path(file), std::ios::binary) {
  if (!out_) throw hosts::UsageError{"cannot write " + file + ": " + std::strerror(errno)};
}

void TranscriptFile::text_shown(pc::TextKind kind, text::Bytes line) {
  out_ << text::kamenicky_to_utf8(text::translated(pc::transcript_mark(kind))) << text::kamenicky_to_utf8(line) << '\n' << std::flush;
}

}  // namespace app
