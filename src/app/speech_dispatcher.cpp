// The speech service through libspeechd.
#include <libspeechd.h>

#include <atomic>

#include "app/speech.h"

namespace app {

namespace {

// The service says when a message has been spoken or cancelled; the queue hands it the
// next only then, so that cancelling a label never cancels the lines after it.
class SpeechDispatcher final : public Voice {
 public:
  SpeechDispatcher(SPDConnection* connection, const std::string& language) : connection_(connection) {
    spd_set_language(connection_, language.c_str());
    current_ = this;
    connection_->callback_end = connection_->callback_cancel = ended;
    spd_set_notification_on(connection_, SPD_END);
    spd_set_notification_on(connection_, SPD_CANCEL);
  }
  ~SpeechDispatcher() override {
    current_ = nullptr;
    spd_cancel(connection_);
    spd_close(connection_);
  }
  void speak(const std::string& utf8) override {
    if (spd_say(connection_, SPD_MESSAGE, utf8.c_str()) < 0) line_ended();
  }
  void stop() override { spd_cancel(connection_); }

 private:
  // Called on libspeechd's own thread; there is one connection in the program.
  static void ended(size_t, size_t, SPDNotificationType) {
    if (SpeechDispatcher* voice = current_) voice->line_ended();
  }

  static inline std::atomic<SpeechDispatcher*> current_ = nullptr;
  SPDConnection* connection_;
};

}  // namespace

std::unique_ptr<Voice> open_speech_service(const std::string& language, std::string& why) {
  char* error = nullptr;
  SPDConnection* connection = spd_open2("vrbol", "game", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
  if (!connection) {
    why = error ? error : "speech-dispatcher does not answer";
    free(error);
    return nullptr;
  }
  return std::make_unique<SpeechDispatcher>(connection, language);
}

bool speech_service_built() { return true; }

}  // namespace app
