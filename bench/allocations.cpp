// Heap allocations per room change and per poll. The game plays on the headless host, in a
// player's directory laid over the pictures it is given (as play lays it), and walks from
// the street to the shop front and back; every heap allocation in this program is counted.
// Each figure is the difference of two runs that differ only in what is measured, so the
// start-up and the end cancel out.
//
//   usage: bench_allocations PICTURE_DIR
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "platform/posix/posix_storage.h"
#include "shell/startup.h"
#include "world/rooms.h"

// Every allocation from the heap, C++'s and C's alike (operator new takes its memory from
// malloc): glibc's own allocator does the work.
namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** p, std::size_t alignment, std::size_t size) {
  *p = memalign(alignment, size);
  return *p ? 0 : ENOMEM;
}
void free(void* p) { __libc_free(p); }
}

namespace {

namespace fs = std::filesystem;

// Counts the polls the game makes.
class CountingHost final : public hosts::HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  void poll(pc::InputSink& sink) override {
    ++polls;
    HeadlessHost::poll(sink);
  }
  std::uint64_t polls = 0;
};

struct Run {
  std::uint64_t allocations = 0, polls = 0;
};

// Into the street, `changes` room changes between the street and the shop front, then
// `moves` pointer motions to and fro over nothing in the room the walk ended in.
Run play(const fs::path& own, const fs::path& pictures, int changes, int moves) {
  std::string script = "click 40 5 right\n";
  for (int i = 0; i < changes; ++i) script += i % 2 ? "click 0 5\n" : "click 79 5\n";
  for (int i = 0; i < moves; ++i) script += i % 2 ? "move 40 22\n" : "move 41 22\n";
  std::istringstream in(script);
  CountingHost host(replay::parse_replay_script(in), pc::PointingDevice::driver);
  const std::uint64_t before = allocations.load();
  {
    pc::Machine machine(host, pc::DosFiles(platform::posix_storage({own, pictures})));
    pc::MachineScope scope(machine);
    shell::Game game(world::rooms());
    try {
      shell::start_up(game);
    } catch (const pc::ProgramEnded&) {
    } catch (const pc::HostClosed&) {
    }
  }
  return {allocations.load() - before, host.polls};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_allocations PICTURE_DIR\n");
    return 2;
  }
  const fs::path pictures = argv[1];
  const fs::path own = fs::temp_directory_path() / ("vrbol-bench-" + std::to_string(std::random_device()()));
  fs::create_directories(own);

  constexpr int few = 2, many = 42;
  const Run short_walk = play(own, pictures, few, 0), long_walk = play(own, pictures, many, 0);
  const Run short_idle = play(own, pictures, few, 10), long_idle = play(own, pictures, few, 410);
  fs::remove_all(own);

  const double per_change = double(long_walk.allocations - short_walk.allocations) / (many - few);
  const double per_poll =
      double(long_idle.allocations - short_idle.allocations) / double(long_idle.polls - short_idle.polls);
  std::printf("allocations per room change  %.1f\n", per_change);
  std::printf("allocations per poll         %.3f  (%llu polls)\n", per_poll,
              static_cast<unsigned long long>(long_idle.polls - short_idle.polls));
  return 0;
}
