// A build without libspeechd: --speak says so and the game plays on.
#include "app/speech.h"

namespace app {

std::unique_ptr<Voice> open_speech_service(const std::string&, std::string& why) {
  why = "this vrbol was built without speech-dispatcher";
  return nullptr;
}

bool speech_service_built() { return false; }

}  // namespace app
