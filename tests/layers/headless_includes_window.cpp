// Must not compile with the headless host's include paths: a host reaches only what it links,
// and no host links another.
#include "hosts/window/layout.h"
