// The speech service through libspeechd.
#include <libspeechd.h>

#include "app/speech.h"

namespace app {

namespace {

class SpeechDispatcher final : public Voice {
 public:
  explicit SpeechDispatcher(SPDConnection* connection) : connection_(connection) {
    spd_set_language(connection_, "cs");
  }
  ~SpeechDispatcher() override {
    spd_cancel(connection_);
    spd_close(connection_);
  }
  void speak(const std::string& utf8) override { spd_say(connection_, SPD_MESSAGE, utf8.c_str()); }
  void stop() override { spd_cancel(connection_); }

 private:
  SPDConnection* connection_;
};

}  // namespace

std::unique_ptr<Voice> open_speech_service(std::string& why) {
  char* error = nullptr;
  SPDConnection* connection = spd_open2("vrbol", "game", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
  if (!connection) {
    why = error ? error : "speech-dispatcher does not answer";
    free(error);
    return nullptr;
  }
  return std::make_unique<SpeechDispatcher>(connection);
}

bool speech_service_built() { return true; }

}  // namespace app
