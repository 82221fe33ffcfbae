/*
 * Builds a scripted host and a machine over a fresh temporary directory, and takes them down
 * again. The constructor parses the script, gives the machine the host and the directory as its
 * storage, and opens the scope last. Files written by a test, saves by the game and screen dumps
 * asked for by the script all meet in that directory.
 */
#include "machine_fixture.h"

#include <fstream>
#include <iterator>
#include <random>

#include "platform/posix/posix_storage.h"

namespace testing_support {

namespace fs = std::filesystem;

MachineFixture::MachineFixture(const std::string& script, pc::PointingDevice device) {
  std::random_device random;
  // A random suffix keeps tests that run at the same time out of each other's files.
  dir_ = fs::temp_directory_path() / ("vrbol-test-" + std::to_string(random()));
  fs::create_directories(dir_);
  std::istringstream in(script);
  host_ = std::make_unique<hosts::HeadlessHost>(replay::parse_replay_script(in), device,
                                                [this](const pc::Frame& frame, const std::string& file) {
                                                  std::ofstream(dir_ / file) << hosts::screen_dump(frame);
                                                });
  machine_ = std::make_unique<pc::Machine>(*host_, pc::DosFiles(platform::posix_storage({dir_})));
  machine_->set_trace(&trace_);
  scope_ = std::make_unique<pc::MachineScope>(*machine_);
}

// Released by hand, users before what they use. Left to the members' own order, trace_ would go
// first, while the machine still points to it.
MachineFixture::~MachineFixture() {
  scope_.reset();
  machine_.reset();
  host_.reset();
  std::error_code error;
  // The error_code form does not throw on a failed removal, which in a destructor would end the
  // process.
  fs::remove_all(dir_, error);
}

void MachineFixture::write_file(const std::string& name, const std::string& bytes) const {
  std::ofstream(dir_ / name, std::ios::binary) << bytes;
}

std::string MachineFixture::read_file(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Other exceptions pass through to the test.
std::optional<pc::Ending> MachineFixture::run(const std::function<void()>& code) {
  try {
    code();
  } catch (const pc::ProgramEnded& end) {
    return end.ending;
  } catch (const pc::HostClosed& closed) {
    return closed.ending;
  }
  return std::nullopt;
}

std::string MachineFixture::row_text(int row) const {
  const std::string dump = hosts::screen_dump(frame());
  std::istringstream in(dump);
  std::string line;
  for (int r = 0; r < row; ++r) std::getline(in, line);
  return line;
}

int MachineFixture::attribute(int column, int row) const { return frame().attribute(column - 1, row - 1); }

}  // namespace testing_support
