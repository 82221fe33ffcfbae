/*
 * Passes lines from the game to a voice through a queue under one mutex. text_shown adds a line
 * and wakes the detached thread in run, which speaks it, then waits until the voice's callback
 * clears saying, the time limit passes or the sink closes.
 */
#include "app/speech.h"

#include <thread>

#include "text/codepage.h"

namespace app {

SpeakingSink::SpeakingSink(std::unique_ptr<Voice> voice) : queue_(std::make_shared<Queue>()) {
  queue_->voice = std::move(voice);
  // The queue owns the voice and the voice owns this callback, so a shared pointer here would keep
  // both alive for good.
  queue_->voice->when_line_ends([weak = std::weak_ptr<Queue>(queue_)] {
    const std::shared_ptr<Queue> queue = weak.lock();
    if (!queue) return;
    {
      std::lock_guard lock(queue->mutex);
      queue->saying = false;
    }
    queue->wake.notify_one();
  });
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

std::chrono::milliseconds SpeakingSink::longest_wait(const Line& line) {
  // A line of 50 bytes gets 5000 + 200 * 50 = 15000 ms.
  return std::chrono::milliseconds(5000 + 200 * static_cast<std::int64_t>(line.utf8.size()));
}

void SpeakingSink::run(std::shared_ptr<Queue> queue) {
  std::unique_lock lock(queue->mutex);
  for (;;) {
    queue->wake.wait(lock, [&] { return queue->closing || !queue->lines.empty(); });
    if (queue->closing) return;
    const Line line = std::move(queue->lines.front());
    queue->lines.pop_front();
    // Set before speak, and the mutex released, because the callback may run inside speak: it
    // locks the same mutex and its clearing of saying must not be overwritten.
    queue->saying = true;
    lock.unlock();
    queue->voice->speak(line.utf8);
    lock.lock();
    const auto give_up = std::chrono::steady_clock::now() + longest_wait(line);
    bool cut = false;
    while (queue->saying && !queue->closing) {
      if (line.label && !cut && !queue->lines.empty() && queue->lines.front().label) {
        cut = true;
        lock.unlock();
        queue->voice->stop();
        lock.lock();
        continue;
      }
      if (queue->wake.wait_until(lock, give_up) == std::cv_status::timeout) break;
    }
  }
}

}  // namespace app
