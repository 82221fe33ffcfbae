// Speech never holds the game up, a label cuts short the label before it, and every other
// line is spoken whole and in order.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "app/speech.h"
#include "text/kstring.h"

namespace {

// Records what it is told; `hold` keeps speak from returning until released.
struct FakeVoice : app::Voice {
  void speak(const std::string& utf8) override {
    std::unique_lock lock(mutex);
    said.push_back(utf8);
    changed.notify_all();
    changed.wait(lock, [this] { return !hold; });
  }
  void stop() override {
    std::lock_guard lock(mutex);
    said.push_back("<stop>");
  }
  void release() {
    std::lock_guard lock(mutex);
    hold = false;
    changed.notify_all();
  }
  std::vector<std::string> wait_for(std::size_t count) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return said.size() >= count; });
    return said;
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> said;
  bool hold = false;
};

using K = pc::TextKind;

TEST(Speech, LabelsCutShortLabelsAndNothingElse) {
  auto owned = std::make_unique<FakeVoice>();
  FakeVoice& voice = *owned;
  app::SpeakingSink sink(std::move(owned));
  sink.text_shown(K::label, "Kos");
  voice.wait_for(1);
  sink.text_shown(K::label, "Zástupka"_k);
  voice.wait_for(3);
  sink.text_shown(K::speech, "Zástupka: Ha !"_k);
  voice.wait_for(4);
  sink.text_shown(K::label, "Kos");
  EXPECT_EQ(voice.wait_for(5),
            (std::vector<std::string>{"Kos", "<stop>", "Zástupka", "Zástupka: Ha !", "Kos"}));
}

// While the service is busy the game goes on; of the labels that came meanwhile only the
// last is still worth saying, and the speech lines all are.
TEST(Speech, ABusyServiceNeverHoldsTheGameUp) {
  auto owned = std::make_unique<FakeVoice>();
  FakeVoice& voice = *owned;
  voice.hold = true;
  app::SpeakingSink sink(std::move(owned));
  sink.text_shown(K::speech, "Pokec: To tezko.");
  voice.wait_for(1);
  for (const char* label : {"Kos", "Skrinka", "Zorgl"}) sink.text_shown(K::label, label);
  sink.text_shown(K::speech, "Zorgl: Nemas nahodou nejakyho ?");
  sink.text_shown(K::label, "Dvere");
  voice.release();
  EXPECT_EQ(voice.wait_for(4), (std::vector<std::string>{"Pokec: To tezko.", "Zorgl",
                                                        "Zorgl: Nemas nahodou nejakyho ?", "Dvere"}));
}

}  // namespace
