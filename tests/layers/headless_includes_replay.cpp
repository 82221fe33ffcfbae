// Compiles with the headless host's include paths: it links the replay format and the machine.
#include "hosts/headless/headless_host.h"
#include "replay/script.h"
