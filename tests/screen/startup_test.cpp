/*
 * Runs the mouse detection with no device, with one that needs a driver and with one that answers,
 * then the two ways the program ends. The fixture's run returns the ending, or nothing when the
 * code simply returned, and its trace shows which outside programs were started.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "shell/startup.h"

namespace {

using testing_support::MachineFixture;

TEST(StartUp, NoDriverEvenAfterTheFallbackHaltsAfterOneKey) {
  MachineFixture f("key x\n", pc::PointingDevice::none);
  mouse::MouseState reading;
  const auto ended = f.run([&] { shell::detect_mouse(reading); });
  EXPECT_EQ(ended, pc::Ending::halt);
  EXPECT_EQ(f.row_text(1).substr(0, 64), "MOUSE DRIVER NENALEZEN => POKUS O ZAVEDENI INTERNIHO M. DRIVERU.");
  EXPECT_EQ(f.row_text(2).substr(0, 32), "MYS NENALEZENA => KONEC PROGRAMU");
  EXPECT_EQ(f.attribute(1, 1), 0x0F);  // white
  // The fallback driver was tried exactly once before giving up.
  EXPECT_EQ(f.trace(), "exec mouse.exe \"\"\n");
}

TEST(StartUp, TheFallbackDriverIsInstalledAndPlayGoesOn) {
  MachineFixture f("", pc::PointingDevice::needs_driver);
  mouse::MouseState reading;
  const auto ended = f.run([&] { shell::detect_mouse(reading); });
  EXPECT_FALSE(ended);
  EXPECT_EQ(f.row_text(1).substr(0, 22), "MOUSE DRIVER NENALEZEN");
  // The second message is missing because the probe after the fallback succeeds.
  EXPECT_EQ(f.row_text(2), std::string(80, ' '));
  EXPECT_TRUE(f.machine().mouse().answering());
}

TEST(StartUp, AnAnsweringDriverSaysNothing) {
  MachineFixture f;
  mouse::MouseState reading;
  EXPECT_FALSE(f.run([&] { shell::detect_mouse(reading); }));
  EXPECT_EQ(f.row_text(1), std::string(80, ' '));
  EXPECT_EQ(f.trace(), "");
  EXPECT_EQ(reading.column, 5);  // the probe pinned it
}

TEST(StartUp, TheTwoEnds) {
  MachineFixture f;
  // These three calls give the machine a state that one end keeps and the other undoes. Halt must
  // run first, since quit resets the screen.
  f.machine().run_program("csvga.com", " /f:4");
  f.machine().text_background(4);
  f.machine().clear_screen();
  EXPECT_EQ(f.run([] { shell::halt_game(); }), pc::Ending::halt);
  EXPECT_EQ(f.attribute(1, 1), 0x47);  // all stays
  EXPECT_EQ(f.run([] { shell::quit_game(); }), pc::Ending::quit);
  EXPECT_EQ(f.attribute(1, 1), 0x07);
  EXPECT_EQ(f.frame().font, text::Font::Builtin);
  EXPECT_TRUE(f.frame().cursor_visible());
}

}  // namespace
