// Speaking the game's texts without ever holding the game up: lines wait in a queue that
// a thread of its own hands to a voice, one at a time, each once the one before has been
// said. A label still being said is cut short by the next label, as a screen reader's is;
// every other line is said whole, in order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "pc/accessibility.h"

namespace app {

// The speech service as the queue uses it. A service takes a line and returns at once; it
// tells later, from a thread of its own, that the line has ended.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void speak(const std::string& utf8) = 0;  // returns at once
  virtual void stop() = 0;                          // cuts short the line being said
  // What the voice calls when the line it was given has been said or cut short. Set once,
  // before the first line.
  void when_line_ends(std::function<void()> ended) { ended_ = std::move(ended); }

 protected:
  void line_ended() {
    if (ended_) ended_();
  }

 private:
  std::function<void()> ended_;
};

// The desktop's speech service (speech-dispatcher), speaking `language` ("cs", "en") where
// a voice for it is installed; nullptr and `why` when it cannot be reached or this build
// has none.
std::unique_ptr<Voice> open_speech_service(const std::string& language, std::string& why);
// Whether this build has a speech service to open at all.
bool speech_service_built();

class SpeakingSink final : public pc::TextSink {
 public:
  explicit SpeakingSink(std::unique_ptr<Voice> voice);
  // What is still queued is dropped. A service that is still busy is left to its thread,
  // so that the program never waits for it at the end.
  ~SpeakingSink() override;
  void text_shown(pc::TextKind kind, text::Bytes line) override;

 private:
  struct Line {
    std::string utf8;
    bool label;
  };
  // Shared with the thread, which may outlive the sink.
  struct Queue {
    std::unique_ptr<Voice> voice;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Line> lines;
    bool saying = false;  // the voice has a line that has not ended yet
    bool closing = false;
  };
  static void run(std::shared_ptr<Queue> queue);
  // A service that never says a line has ended holds the queue no longer than this.
  static std::chrono::milliseconds longest_wait(const Line& line);

  std::shared_ptr<Queue> queue_;
};

}  // namespace app
