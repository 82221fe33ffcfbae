/*
 * Drives the save and load dialogs as a player would. Each test hands MachineFixture a script of
 * clicks and keys, puts files in its temporary directory, runs state::save_game or
 * state::load_game, and then checks the screen, the files left and the keys still unread. Expected
 * save bytes come from state::encode_save. Write failures are forced by a replacement of mkstemp
 * and by a file size limit; both act on the whole process, so a test must undo them before the
 * next run.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "machine_fixture.h"
#include "screen_text.h"
#include "state/save_file.h"
#include "state/save_load.h"

namespace {
int refused_creation = 0;  // an errno for every new file while set
}  // namespace

// Defined in the test program, this is found before the C library's mkstemp, so calls from the
// save code land here. With refused_creation at 0 the call passes through; otherwise no file is
// made and the caller sees -1 and errno, as from a real failure.
extern "C" int mkstemp(char* pattern) {
  // RTLD_NEXT looks past this definition; calling mkstemp by name would recurse without end. The
  // static keeps the result of one lookup.
  static const auto real = reinterpret_cast<int (*)(char*)>(::dlsym(RTLD_NEXT, "mkstemp"));
  if (refused_creation == 0) return real(pattern);
  errno = refused_creation;
  return -1;
}

namespace {

using state::GameState;
using state_tests::text_at;
using testing_support::MachineFixture;

GameState a_saved_game() {
  GameState s;
  s.room_key() = "ch_j";
  s.held_item() = "Boty";
  // 35 characters: five blanks, the A as the sixth, then 29 blanks.
  s.flag_string() = std::string("     A").append(29, ' ');  // GCC 12 warns falsely of "literal" + string
  s.slots[5] = "Stravenka";
  s.slots[6] = "Boty";
  return s;
}

// highest_slot is an index, not a count, so the loop includes it.
void expect_same(const GameState& a, const GameState& b, const std::string& what) {
  for (int slot = 0; slot <= state::highest_slot; ++slot) EXPECT_EQ(a.slots[slot], b.slots[slot]) << what << ", slot " << slot;
}

// Runs the dialog with the driver reset, as the start-up leaves it.
void run(MachineFixture& f, const std::function<void()>& dialog) {
  f.machine().mouse_reset();
  f.machine().mouse_show();
  f.run(dialog);
}

// The pointer row of save position n, and of the cancel entry.
std::string click_position(int n, const char* button = "left") {
  // Click rows count from 0 and text_at rows from 1: position 3 is clicked in row 9 and read back
  // in row 10. Likewise the cancel entry is clicked in row 17 and read in row 18.
  return "click 30 " + std::to_string(n + 6) + " " + button + "\n";
}
const std::string click_cancel = "click 40 17\n";

TEST(SaveLoadListing, ShowsNamesOfOccupiedPositionsAndDotsForFreeOnes) {
  MachineFixture f("click 10 10\nclick 60 12\n" + click_cancel);  // clicks outside the list are ignored
  f.write_file("vrbol1.sav", state::encode_save("Prvni", a_saved_game()));
  f.write_file("vrbol2.sav", "abc");            // 3 bytes: too short for a save
  f.write_file("vrbol3.sav", "Bez oddelovace");  // no separator: its bytes are the name
  f.write_file("VRBOL4.SAV", state::encode_save("Velkymi", a_saved_game()));
  std::filesystem::create_directory(f.dir() / "vrbol5.sav");
  f.write_file("vrbol6.sav", std::string(60, 'n'));  // a foreign file shows what fits
  f.write_file("vrbol7.sav", "abcd");                // 4 bytes: the least a save can be
  f.write_file("vrbol10.sav", state::encode_save("", a_saved_game()));
  // The list ends at position 10. Row 18, where an eleventh name would come, is checked below to
  // hold the cancel entry.
  f.write_file("vrbol11.sav", state::encode_save("Navic", a_saved_game()));
  GameState s = a_saved_game();
  run(f, [&] { state::load_game(s); });
  const std::string dots(25, '.');
  const std::string expected[] = {
      "Prvni", dots, "Bez oddelovace", "Velkymi", dots, std::string(27, 'n'), "abcd", dots, dots, "",
  };
  for (int n = 1; n <= 10; ++n) {
    const std::string& name = expected[n - 1];
    // Padding to 27 columns also catches remains to the right of a short name; free positions are
    // 25 dots and two blanks.
    EXPECT_EQ(text_at(f, 28, n + 7, 27), name + std::string(27 - name.size(), ' ')) << "position " << n;
    if (!name.empty()) {
      EXPECT_EQ(f.attribute(28, n + 7), 0x70) << n;  // black on light grey
    }
  }
  EXPECT_EQ(text_at(f, 28, 18, 25), "********* Zrušit ********"_k);
  EXPECT_EQ(f.attribute(28, 18), 0x20);  // black on green
  EXPECT_EQ(text_at(f, 36, 7, 8), "\xCD" " LOAD " "\xCD");
  expect_same(s, a_saved_game(), "cancel");
}

TEST(SaveGame, WritesTheGameUnderTheNameIntoThePosition) {
  MachineFixture f("key x\n" + click_position(3) + "type \"Skola\"\nkey ENTER\n");
  run(f, [] { state::save_game(a_saved_game()); });
  EXPECT_EQ(f.read_file("vrbol3.sav"), state::encode_save("Skola", a_saved_game()));
  EXPECT_EQ(text_at(f, 31, 11, 7), " Skola ");  // the name prompt, the key typed before it gone
  EXPECT_EQ(text_at(f, 34, 10, 12), " Nové Jméno "_k);
  EXPECT_FALSE(f.frame().cursor_visible());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.dir()), {}), 1);  // no temporary file left
}

// Enter alone gives an empty name. The expected bytes show that the old name, Stara, is not taken
// over as a default.
TEST(SaveGame, TheRightButtonChoosesAndAnOccupiedPositionIsOverwritten) {
  MachineFixture f(click_position(10, "right") + "key ENTER\n");
  f.write_file("vrbol10.sav", state::encode_save("Stara", GameState{}));
  run(f, [] { state::save_game(a_saved_game()); });
  EXPECT_EQ(f.read_file("vrbol10.sav"), state::encode_save("", a_saved_game()));
}

// Twenty is the longest name accepted: with the u it has 21 letters and the prompt comes back,
// without it the name is stored whole.
TEST(SaveGame, ANameOfMoreThanTwentyCharactersIsAskedForAgain) {
  const std::string twenty = "abcdefghijklmnopqrst";
  MachineFixture f(click_position(1) + "type \"" + twenty + "u\"\nkey ENTER\ntype \"" + twenty + "\"\nkey ENTER\n");
  run(f, [] { state::save_game(a_saved_game()); });
  EXPECT_EQ(f.read_file("vrbol1.sav"), state::encode_save(twenty, a_saved_game()));
  EXPECT_EQ(f.trace(), "cursor-shape 0506\ncursor-shape 2607\n");  // the second prompt has no cursor
}

// Byte 255 separates the fields of a save, so within a name it would end the name early.
TEST(SaveGame, Byte255IsNeitherEchoedNorStored) {
  // The literal is split before B because B is a hex digit and would otherwise be read as part of
  // the escape.
  MachineFixture f(click_position(2) + "type \"A\xC2\xA0" "B\"\nkey ENTER\n");  // U+00A0 is byte 255
  run(f, [] { state::save_game(a_saved_game()); });
  EXPECT_EQ(f.read_file("vrbol2.sav"), state::encode_save("AB", a_saved_game()));
  EXPECT_EQ(text_at(f, 31, 11, 4), " AB ");
}

TEST(SaveGame, CancelLeavesEverySaveAsItWas) {
  // A letter: Enter would click, since the list waits on the mouse alone.
  MachineFixture f("key x\n" + click_cancel);
  f.write_file("vrbol1.sav", "old");
  run(f, [] { state::save_game(a_saved_game()); });
  EXPECT_EQ(f.read_file("vrbol1.sav"), "old");
  // The one entry is vrbol1.sav, so cancelling created no file either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.dir()), {}), 1);
  EXPECT_TRUE(f.machine().key_pressed());  // no prompt read it
}

// Files in the game directory may grow no larger than `bytes` while it lives.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered; the hard one stays, so the destructor may raise the soft limit
  // again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Going over the limit raises SIGXFSZ, which by default kills the process. Ignored, it lets
    // the write fail with EFBIG, which the code under test can report. It has to be ignored before
    // the limit takes effect.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse: the limit goes first, so no write can meet it with the
  // signal's old handling back in place.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = nullptr;
};

TEST(SaveGame, AFailedWriteKeepsTheOldSaveAndIsReported) {
  MachineFixture f(click_position(3) + "type \"Nova\"\nkey ENTER\nkey x\n");
  const std::string old = state::encode_save("Stara", GameState{});
  f.write_file("vrbol3.sav", old);
  {
    // The new save is longer than the old one because its slots are filled, so this limit has room
    // for the old bytes but not for all the new ones.
    FileSizeLimit limit(old.size());
    run(f, [] { state::save_game(a_saved_game()); });
  }
  EXPECT_EQ(f.read_file("vrbol3.sav"), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.dir()), {}), 1);
  EXPECT_EQ(text_at(f, 35, 10, 7), " ERROR ");
  EXPECT_EQ(text_at(f, 21, 11, 21), "  Hra nebyla uložena."_k);
  EXPECT_EQ(f.attribute(21, 11), 0x47);  // light grey on red
  EXPECT_FALSE(f.machine().key_pressed());  // the key that closed the message is consumed
}

// Each cause fails in its own way: a write over the limit, a temporary file refused with EACCES,
// and a directory that already bears the save's name. The first message line is the same for all
// three, the second depends on the cause.
TEST(SaveGame, AFailedSaveSaysWhyAndThatAKeyGoesOn) {
  enum class Cause { file_size_limit, refused, directory_in_the_way };
  struct Case {
    Cause cause;
    text::Bytes reason;
  };
  const Case cases[] = {
      {Cause::file_size_limit, "  Disk je plnej."_k},
      {Cause::refused, "  Sem nesmíš nic zapisovat."_k},
      {Cause::directory_in_the_way, "  Soubor nejde zapsat."_k},
  };
  for (const Case& c : cases) {
    MachineFixture f(click_position(3) + "type \"Nova\"\nkey ENTER\nkey x\n");
    f.write_file("vrbol1.sav", state::encode_save("Stara", GameState{}));
    if (c.cause == Cause::directory_in_the_way) std::filesystem::create_directory(f.dir() / "vrbol3.sav");
    {
      // Optional, so that one case alone has a limit, which ends with this block before the
      // checks.
      std::optional<FileSizeLimit> limit;
      if (c.cause == Cause::file_size_limit) limit.emplace(10);
      if (c.cause == Cause::refused) refused_creation = EACCES;
      run(f, [] { state::save_game(a_saved_game()); });
      // Left set, it would make the directory case that follows fail with EACCES and show the
      // wrong reason.
      refused_creation = 0;
    }
    EXPECT_EQ(text_at(f, 21, 11, 21), "  Hra nebyla uložena."_k);
    // Code-page text has one byte a character, so its size is also its width in columns.
    EXPECT_EQ(text_at(f, 21, 12, c.reason.size()), c.reason);
    EXPECT_EQ(text_at(f, 21, 13, 23), "  Pokračuj klávesou ..."_k);
    EXPECT_EQ(text_at(f, 20, 14, 1), "\xC8");  // the frame's corner below the three lines
    EXPECT_FALSE(f.machine().key_pressed());
  }
}

TEST(LoadGame, ReplacesTheWholeGameWithTheSavedOne) {
  MachineFixture f(click_position(2));
  f.write_file("vrbol2.sav", state::encode_save("Jidelna", a_saved_game()));
  GameState s;
  // The game starts with other contents, so a load that merely filled in the save's non-empty
  // slots would leave some of these behind and fail expect_same.
  s.room_key() = "zacatek";
  s.slots[3] = "x";
  s.slots[20] = "Whisky";
  run(f, [&] { state::load_game(s); });
  expect_same(s, a_saved_game(), "loaded");
  EXPECT_EQ(f.read_file("vrbol2.sav"), state::encode_save("Jidelna", a_saved_game()));
}

TEST(LoadGame, AFreePositionWithoutAFileChangesNothing) {
  MachineFixture f("key x\n" + click_position(4));
  GameState s = a_saved_game();
  run(f, [&] { state::load_game(s); });
  expect_same(s, a_saved_game(), "free");
  EXPECT_TRUE(f.machine().key_pressed());  // no message waited for it
}

TEST(LoadGame, ADamagedSaveIsReportedAndTheGameStaysAsItWas) {
  const std::string good = state::encode_save("Hra", a_saved_game());
  const std::size_t digits = good.rfind('\xFF') + 1;  // the checksum follows the last separator
  const std::string slots = good.substr(0, digits);
  // Leaves out the CR and LF that end the file, so only the digits remain.
  const std::string checksum = good.substr(digits, good.size() - 2 - digits);
  const auto changed_at = [&](std::size_t at, char to) {
    std::string s = good;
    s[at] = to;
    return s;
  };
  // Several cases keep the right checksum value and spoil just its form, such as a sign, a blank
  // or leading zeros up to 12 digits. The changed digit stays a digit (4 becomes 5, 9 becomes 8),
  // so there the value alone is wrong. Files under 4 bytes are listed as free, yet loading one
  // must report damage, unlike a position with no file.
  const std::pair<const char*, std::string> cases[] = {
      {"a checksum digit changed", changed_at(digits, checksum[0] == '9' ? '8' : checksum[0] + 1)},
      {"a stored character changed", changed_at(good.find('\xFF') + 2, 'x')},
      {"cut in the name", good.substr(0, 2)},
      {"cut in the slots", good.substr(0, 40)},
      {"cut before the last separator", slots.substr(0, slots.size() - 1)},
      {"cut before the checksum", slots},
      {"cut in the checksum", good.substr(0, digits + 1)},
      {"no line end", good.substr(0, good.size() - 2)},
      {"CR without LF", good.substr(0, good.size() - 1)},
      {"LF alone", good.substr(0, good.size() - 2) + "\n"},
      {"no separator", "Hra bez oddelovace 1234\r\n"},
      {"0 bytes", ""},
      {"1 byte", "\xFF"},
      {"2 bytes", "0\r"},
      {"3 bytes", "\xFF" "0\r"},
      {"no digits", slots + "\r\n"},
      {"a sign", slots + "+" + checksum + "\r\n"},
      {"a blank before the checksum", slots + " " + checksum + "\r\n"},
      {"a checksum of 12 digits", slots + std::string(12 - checksum.size(), '0') + checksum + "\r\n"},
      {"a checksum too large for 32 bits", slots + "99999999999999999999\r\n"},
      {"2^31", slots + "2147483648\r\n"},
      {"slot 49 not empty", slots + "Q" + checksum + "\r\n"},
      {"a slot of 256 bytes", "\xFF" + std::string(256, 'a') + std::string(49, '\xFF') + "0\r\n"},
      {"garbage", std::string("\x01\x9A\xFF\xFF\x13\x37garbage\xFF\r\n") + '\0' + "\x1A"},
  };
  for (const auto& [what, bytes] : cases) {
    MachineFixture f(click_position(7) + "click 10 10\nkey x\n");  // a click does not close the message
    f.write_file("vrbol7.sav", bytes);
    GameState s = a_saved_game();
    std::int64_t returned_at = 0;
    run(f, [&] {
      state::load_game(s);
      // Taken inside the run, at the moment load_game returns. If it never returned, the 0 would
      // fail the check below.
      returned_at = f.clock_us();
    });
    expect_same(s, a_saved_game(), what);
    EXPECT_EQ(text_at(f, 35, 10, 7), " MESÁŽ "_k) << what;
    EXPECT_EQ(text_at(f, 21, 11, 33), "  Hele, tendle save je vadnej ..."_k) << what;
    EXPECT_GE(returned_at, 300'000) << what;  // after the key, the sixth command
    EXPECT_FALSE(f.machine().key_pressed()) << what;
    EXPECT_EQ(f.read_file("vrbol7.sav"), bytes) << what;
  }
}

}  // namespace
