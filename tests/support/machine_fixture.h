// Runs game code on a machine with a scripted host in a temporary game directory, for
// unit tests of the toolkit, the state and the rooms.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "hosts/headless/screen_dump.h"
#include "pc/machine.h"

namespace testing_support {

class MachineFixture {
 public:
  // `script` is replay-script text: the input the code under test will see.
  explicit MachineFixture(const std::string& script = "",
                          pc::PointingDevice device = pc::PointingDevice::driver);
  ~MachineFixture();

  const std::filesystem::path& dir() const { return dir_; }
  void write_file(const std::string& name, const std::string& bytes) const;
  std::string read_file(const std::string& name) const;

  // Runs `code`; returns how the program ended, or nullopt when `code` returned.
  std::optional<pc::Ending> run(const std::function<void()>& code);

  pc::Machine& machine() { return *machine_; }
  pc::Frame frame() const { return machine_->frame(); }
  std::string trace() const { return trace_.str(); }
  // Row r (1-based) of the screen as UTF-8 text through the Czech page.
  std::string row_text(int row) const;
  // The attribute of the cell at column c, row r (1-based).
  int attribute(int column, int row) const;
  std::int64_t clock_us() const { return host_->clock_us(); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<hosts::HeadlessHost> host_;
  std::unique_ptr<pc::Machine> machine_;
  std::unique_ptr<pc::MachineScope> scope_;
  std::ostringstream trace_;
};

}  // namespace testing_support
