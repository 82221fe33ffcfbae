// Speech never holds the game up, a label still being said is cut short by the next label,
// and every other line is said whole and in order. The voice returns at once, as the
// speech service does, and says later that a line has ended.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "app/speech.h"
#include "text/kstring.h"

namespace {

struct FakeVoice : app::Voice {
  void speak(const std::string& utf8) override { record(utf8); }
  void stop() override {
    record("<stop>");
    line_ended();  // the service says the line was cancelled
  }
  void finish() { line_ended(); }  // the service has said the line
  std::vector<std::string> wait_for(std::size_t count) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return said.size() >= count; });
    return said;
  }
  void record(const std::string& what) {
    std::lock_guard lock(mutex);
    said.push_back(what);
    changed.notify_all();
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> said;
};

using K = pc::TextKind;

TEST(Speech, LabelsCutShortLabelsAndNothingElse) {
  auto owned = std::make_unique<FakeVoice>();
  FakeVoice& voice = *owned;
  app::SpeakingSink sink(std::move(owned));
  sink.text_shown(K::label, "Kos");
  voice.wait_for(1);
  sink.text_shown(K::label, "Zástupka"_k);  // "Kos" is still being said
  voice.wait_for(3);
  sink.text_shown(K::speech, "Zástupka: Ha !"_k);  // waits for "Zástupka" to end
  sink.text_shown(K::label, "Kos");
  voice.finish();
  voice.wait_for(4);
  voice.finish();
  EXPECT_EQ(voice.wait_for(5),
            (std::vector<std::string>{"Kos", "<stop>", "Zástupka", "Zástupka: Ha !", "Kos"}));
}

// While the service says a line the game goes on; of the labels that came meanwhile only
// the last is still worth saying, and the speech lines and windows all are, whole: moving
// on with Tab cuts none of them.
TEST(Speech, SpeechAndWindowsAreSaidWholeAndInOrder) {
  auto owned = std::make_unique<FakeVoice>();
  FakeVoice& voice = *owned;
  app::SpeakingSink sink(std::move(owned));
  sink.text_shown(K::speech, "Pokec: To tezko.");
  voice.wait_for(1);
  for (const char* label : {"Kos", "Skrinka", "Zorgl"}) sink.text_shown(K::label, label);
  sink.text_shown(K::speech, "Zorgl: Nemas nahodou nejakyho ?");
  sink.text_shown(K::window, "Soubor nenalezen.");
  for (const char* label : {"Kos", "Dvere"}) sink.text_shown(K::label, label);
  for (std::size_t k = 1; k < 5; ++k) {
    voice.wait_for(k);
    voice.finish();
  }
  EXPECT_EQ(voice.wait_for(5), (std::vector<std::string>{"Pokec: To tezko.", "Zorgl", "Zorgl: Nemas nahodou nejakyho ?",
                                                        "Soubor nenalezen.", "Dvere"}));
}

}  // namespace
