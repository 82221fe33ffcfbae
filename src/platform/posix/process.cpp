#include "platform/process.h"

namespace platform {

std::vector<std::string> program_arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

void connect_to_console() {}

}  // namespace platform
