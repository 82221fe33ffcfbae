#include "app/speech.h"

#include "text/codepage.h"

namespace app {

SpeakingSink::SpeakingSink(std::unique_ptr<Voice> voice) : voice_(std::move(voice)), thread_([this] { run(); }) {}

SpeakingSink::~SpeakingSink() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  thread_.join();
}

void SpeakingSink::text_shown(pc::TextKind kind, text::Bytes line) {
  const bool label = kind == pc::TextKind::label;
  {
    std::lock_guard lock(mutex_);
    // A label not yet spoken is already out of date when the next one comes.
    if (label && !queue_.empty() && queue_.back().label) queue_.pop_back();
    queue_.push_back({text::kamenicky_to_utf8(line), label});
  }
  wake_.notify_one();
}

void SpeakingSink::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    if (closing_) return;
    const Line line = std::move(queue_.front());
    queue_.pop_front();
    const bool cut_short = line.label && label_spoken_last_;
    label_spoken_last_ = line.label;
    lock.unlock();
    if (cut_short) voice_->stop();
    voice_->speak(line.utf8);
    lock.lock();
  }
}

}  // namespace app
