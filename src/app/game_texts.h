// Where the texts the game shows go: a transcript file, the speech service, or both.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "pc/accessibility.h"

namespace app {

// Hands every line to each of its sinks, in order.
class TextFanout final : public pc::TextSink {
 public:
  void add(pc::TextSink& sink) { sinks_.push_back(&sink); }
  bool empty() const { return sinks_.empty(); }
  void text_shown(pc::TextKind kind, text::Bytes line) override;

 private:
  std::vector<pc::TextSink*> sinks_;
};

// The transcript: each line as UTF-8, written out as it appears, so that a reader
// following the file hears it at once.
class TranscriptFile final : public pc::TextSink {
 public:
  // Throws hosts::UsageError when the file cannot be opened.
  explicit TranscriptFile(const std::string& file);
  void text_shown(pc::TextKind kind, text::Bytes line) override;

 private:
  std::ofstream out_;
};

}  // namespace app
