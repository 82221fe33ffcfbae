// Speaking the game's texts without ever holding the game up: lines wait in a queue that
// a thread of its own hands to a voice. A label cuts short the label before it, as a
// screen reader's does; every other line is spoken whole, in order.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "pc/accessibility.h"

namespace app {

// The speech service as the queue uses it.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void speak(const std::string& utf8) = 0;  // may take as long as the service likes
  virtual void stop() = 0;                          // cuts short what this voice is saying
};

// The desktop's speech service (speech-dispatcher), in Czech where a voice for it is
// installed; nullptr and `why` when it cannot be reached or this build has none.
std::unique_ptr<Voice> open_speech_service(std::string& why);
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
    bool label_spoken_last = false;  // the voice's last line was a label
    bool closing = false;
  };
  static void run(std::shared_ptr<Queue> queue);

  std::shared_ptr<Queue> queue_;
};

}  // namespace app
