#include <gtest/gtest.h>

#include <string>

#include "memory_storage.h"
#include "state/save_file.h"

namespace {

using state::GameState;

// The bytes as a file the game reads, through the same reader as a save on disk.
std::optional<GameState> decode(const std::string& bytes) {
  pc::FileReader reader(testing_support::bytes_source(bytes));
  return state::decode_save(reader);
}

// A game in the middle of play: every kind of slot the game writes.
GameState a_game() {
  GameState s;
  s.room_key() = "kuch";
  s.held_item() = "Kopačky"_k;
  s.flag_string() = std::string("  AA  A").append(28, ' ');  // GCC 12 warns falsely of "literal" + string
  const text::Bytes items[] = {"Stravenka", "Kopačky"_k, "Čajíček"_k, "Ferdyho Klice", "Pozvánka"_k};
  for (int k = 0; k < 5; ++k) s.slots[state::first_item_slot + k] = items[k];
  return s;
}

TEST(SaveFile, TheBytesAreNameSlotsShiftedChecksumAndLineEnd) {
  GameState s;
  s.room_key() = "A";            // 65, stored as 48 ('0')
  s.slots[5] = "é"_k;            // Kamenický 130, stored as 113 ('q')
  s.slots[48] = "\xFF";          // 255, stored as 238
  const std::string expected = std::string("Abc") + "\xFF" "0" + std::string(4, '\xFF') + "\xFF" "q" +
                               std::string(42, '\xFF') + "\xFF" "\xEE" + "\xFF" + "450\r\n";
  EXPECT_EQ(state::encode_save("Abc", s), expected);
  EXPECT_EQ(state::character_shift, 17);
}

TEST(SaveFile, AnEmptyGameIsFiftySeparatorsAndZero) {
  EXPECT_EQ(state::encode_save("", GameState{}), std::string(50, '\xFF') + "0\r\n");
  EXPECT_TRUE(decode(std::string(50, '\xFF') + "0\r\n"));
}

TEST(SaveFile, EveryFileNameIsVrbolPositionSav) {
  EXPECT_EQ(state::save_file_name(1), "vrbol1.sav");
  EXPECT_EQ(state::save_file_name(10), "vrbol10.sav");
}

TEST(SaveFile, ARoundTripRestoresAllFiftySlots) {
  GameState full = a_game();
  full.slots[3] = " ";                        // blanks are not an empty slot
  full.slots[46] = std::string(255, '\xFF');  // the largest characters, the longest slots
  for (int slot = 30; slot < 46; ++slot) full.slots[slot] = std::string(255, static_cast<char>(32 + slot));
  for (const GameState& s : {a_game(), full}) {
    const auto back = decode(state::encode_save("Moje hra", s));
    ASSERT_TRUE(back);
    for (int slot = 0; slot <= state::highest_slot; ++slot) EXPECT_EQ(back->slots[slot], s.slots[slot]) << slot;
  }
}

TEST(SaveFile, TheNameDoesNotCount) {
  const std::string good = state::encode_save("Jméno"_k, a_game());
  const std::string renamed = "X" + good.substr(good.find('\xFF'));
  EXPECT_TRUE(decode(renamed));
  EXPECT_TRUE(decode(good.substr(good.find('\xFF'))));  // no name at all
}

TEST(SaveFile, TheLargestChecksumFits) {
  GameState s;
  for (int slot = 0; slot < state::highest_slot; ++slot) s.slots[slot] = std::string(255, '\xFF');
  const std::string bytes = state::encode_save("", s);
  EXPECT_EQ(bytes.substr(bytes.size() - 9), "3186225\r\n");  // 49 slots of 255 times 255
  EXPECT_TRUE(decode(bytes));
}

TEST(SaveFile, ReadingStopsAtTheLineEnd) {
  const std::string good = state::encode_save("Hra", a_game());
  for (const char* after : {"\x1A", "\r\n", "\n", "x", "\xFF" "0\r\n"}) EXPECT_TRUE(decode(good + after)) << after;
}

// Stored bytes from EFh up give a character code below the shift (the sum wraps), but the
// checksum adds byte and shift as they are.
TEST(SaveFile, TheChecksumAddsStoredByteAndShiftUnreduced) {
  struct Case {
    char stored;
    char character;
    const char* checksum;
    bool accepted;
  };
  const Case cases[] = {
      {'\xEE', '\xFF', "255", true},  {'\xEF', '\x00', "256", true}, {'\xEF', '\x00', "0", false},
      {'\xFE', '\x0F', "271", true}, {'\xFE', '\x0F', "15", false},
  };
  for (const Case& c : cases) {
    const std::string bytes = std::string(4, '\xFF') + c.stored + std::string(46, '\xFF') + c.checksum + "\r\n";
    const auto record = decode(bytes);
    ASSERT_EQ(record.has_value(), c.accepted) << c.checksum;
    if (record) {
      EXPECT_EQ(record->slots[3], std::string(1, c.character));
    }
  }
}

// A file of `length` name bytes, a byte at each read, that counts how many were taken from it.
class CountedStream final : public pc::FileSource {
 public:
  explicit CountedStream(std::size_t length, std::size_t& served) : length_(length), served_(served) {}
  std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override {
    if (served_ == length_) return 0;
    buffer[0] = 'n';
    ++served_;
    return 1;
  }

 private:
  std::size_t length_;
  std::size_t& served_;
};

TEST(SaveFile, NoMoreThanTheLongestSaveIsRead) {
  // The longest file the reader can accept: a name long enough to make up for the empty
  // slot 49, then 49 full slots.
  GameState full;
  for (int slot = 0; slot < state::highest_slot; ++slot) full.slots[slot] = std::string(255, 'a');
  const std::string longest = state::encode_save(std::string(20 + 255, 'n'), full);
  ASSERT_EQ(longest.size(), state::longest_save);
  EXPECT_TRUE(decode(longest));
  EXPECT_FALSE(decode("n" + longest));

  std::size_t served = 0;
  pc::FileReader reader(std::make_unique<CountedStream>(1 << 20, served));
  EXPECT_FALSE(state::decode_save(reader));
  EXPECT_LE(served, state::longest_save);
}

}  // namespace
