/*
 * Turns the game's text into UTF-8 and hands it to a voice on a detached thread. The sink and that
 * thread hold one queue between them through a shared_ptr. text_shown and the destructor change it
 * under its mutex and then wake run, which takes one line at a time.
 */
#include "app/speech.h"

#include <thread>

#include "text/codepage.h"

namespace app {

SpeakingSink::SpeakingSink(std::unique_ptr<Voice> voice) : queue_(std::make_shared<Queue>()) {
  queue_->voice = std::move(voice);
  std::thread(run, queue_).detach();
}

SpeakingSink::~SpeakingSink() {
  {
    std::lock_guard lock(queue_->mutex);
    queue_->closing = true;
    queue_->lines.clear();
  }
  queue_->wake.notify_one();
}

void SpeakingSink::text_shown(pc::TextKind kind, text::Bytes line) {
  const bool label = kind == pc::TextKind::label;
  {
    std::lock_guard lock(queue_->mutex);
    // A label not yet spoken is already out of date when the next one comes.
    std::deque<Line>& lines = queue_->lines;
    if (label && !lines.empty() && lines.back().label) lines.pop_back();
    lines.push_back({text::kamenicky_to_utf8(line), label});
  }
  queue_->wake.notify_one();
}

void SpeakingSink::run(std::shared_ptr<Queue> queue) {
  std::unique_lock lock(queue->mutex);
  for (;;) {
    queue->wake.wait(lock, [&] { return queue->closing || !queue->lines.empty(); });
    if (queue->closing) return;
    const Line line = std::move(queue->lines.front());
    queue->lines.pop_front();
    const bool cut_short = line.label && queue->label_spoken_last;
    queue->label_spoken_last = line.label;
    // The lock is let go while the voice works, so text_shown and the destructor are not held up
    // by a slow service.
    lock.unlock();
    if (cut_short) queue->voice->stop();
    queue->voice->speak(line.utf8);
    lock.lock();
  }
}

}  // namespace app
