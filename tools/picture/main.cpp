// vrbol-picture: makes and inspects the game's picture files.
#include <iostream>
#include <string>
#include <vector>

#include "picture/cli.h"

namespace {

constexpr const char* usage =
    "usage: vrbol-picture compile SRC.pic OUT.obr [--form image|cells]\n"
    "       vrbol-picture source IN.obr [-o OUT.pic]\n"
    "       vrbol-picture png IN [OUT.png] [--scale N]\n"
    "       vrbol-picture import IN.bin|IN.ans\n";

// Dispatches on the exact command word. A word that matches nothing ends in a UsageError, which
// main answers with the usage text and status 2. The commands' own return values become the exit
// status.
int run(const std::string& command, const std::vector<std::string>& words) {
  using namespace picture::cli;
  if (command == "compile") return compile(split_arguments(words, {"--form"}));
  if (command == "source") return source(split_arguments(words, {"-o"}));
  if (command == "png") return png(split_arguments(words, {"--scale"}));
  if (command == "import") return import(split_arguments(words, {}));
  throw UsageError("unknown command \"" + command + "\"");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) {
    std::cerr << usage;
    return 2;
  }
  // Help goes to standard output with status 0, while a call with no words prints the same text to
  // standard error with status 2.
  if (words[0] == "--help" || words[0] == "-h") {
    std::cout << usage;
    return 0;
  }
  // A UsageError repeats the usage text and gives 2; an InputError prints its message alone and
  // gives 1.
  try {
    return run(words[0], {words.begin() + 1, words.end()});
  } catch (const picture::cli::UsageError& e) {
    std::cerr << "vrbol-picture: " << e.what() << "\n" << usage;
    return 2;
  } catch (const picture::cli::InputError& e) {
    std::cerr << "vrbol-picture: " << e.what() << "\n";
    return 1;
  }
}
