// The DOS rules over any storage: a storage in memory shows them without a file system.
#include <gtest/gtest.h>

#include <vector>

#include "memory_storage.h"
#include "pc/dos_files.h"

namespace {

using testing_support::MemoryStorage;

// The files over a storage the test keeps a hand on.
struct Files {
  explicit Files(int layers = 1) {
    auto owned = std::make_unique<MemoryStorage>(layers);
    // The raw pointer is taken before the move, since the move leaves owned null. It stays valid
    // for as long as files keeps the storage alive.
    storage = owned.get();
    files.emplace(std::move(owned));
  }
  MemoryStorage* storage;
  // Optional, so that the constructor can build it in its body, after the pointer to the storage
  // has been kept.
  std::optional<pc::DosFiles> files;
};

TEST(DosFiles, NamesAreFoundWithoutRegardToCase) {
  Files f(2);
  // Layer 0 stays empty, so the search has to go on to layer 1.
  f.storage->put(1, "Guma.obr", "abc");
  for (const char* name : {"Guma.obr", "guma.obr", "GUMA.OBR"}) {
    const auto entry = f.files->find(name);
    ASSERT_TRUE(entry) << name;
    EXPECT_EQ(entry->size, 3u);
    // The entry carries the stored spelling, not the one asked for.
    EXPECT_EQ(entry->name, "Guma.obr") << name;
  }
  // The whole name must match: one letter fewer or one more finds nothing.
  EXPECT_FALSE(f.files->find("guma.ob"));
  EXPECT_FALSE(f.files->find("guma.obrx"));
}

TEST(DosFiles, ANameWithAPathOrADotNameNeverMatches) {
  Files f;
  // These names really are in the storage, so finding nothing below comes from the rule on names,
  // not from a missing file.
  for (const char* name : {"a/b", "a\\b", ".", ".."}) f.storage->put(0, name, "x");
  for (const char* name : {"a/b", "a\\b", "", ".", ".."}) {
    EXPECT_FALSE(f.files->find(name)) << name;
    // Starts as none, so the check below shows that create itself set the reason.
    pc::WriteFailure why = pc::WriteFailure::none;
    EXPECT_FALSE(f.files->create(name, &why)) << name;
    EXPECT_EQ(why, pc::WriteFailure::other) << name;
  }
  // The length of 3 keeps the zero byte and the b; built from the literal alone, the string would
  // end after the a.
  EXPECT_FALSE(f.files->find(std::string("a\0b", 3)));
}

TEST(DosFiles, ThePlayersFileHidesTheShippedOne) {
  Files f(2);
  f.storage->put(1, "budova4.obr", "shipped");
  f.storage->put(0, "BUDOVA4.OBR", "own");
  const auto entry = f.files->find("budova4.obr");
  ASSERT_TRUE(entry);
  // Layer 0 wins though layer 1 has the exact spelling asked for; the size of 3 is that of "own",
  // against 7 for "shipped".
  EXPECT_EQ(entry->layer, 0);
  EXPECT_EQ(entry->size, 3u);
}

// A language's variant of a picture lies in a folder beside it, in the game directory
// (layer 0, as with --dir) or among the shipped pictures (layer 1).
TEST(DosFiles, AVariantStandsBeforeItsFileInEachLayerButNotBeforeAHigherLayer) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> files;
    const char* asked;
    int layer;
    const char* found;
  };
  // The layer is settled first, by the plain file, and only then the variant within it. In the
  // last case layer 0 has only en/strav.obr, so it is passed over and the plain file of layer 1 is
  // found.
  const Case cases[] = {
      {"shipped variant", {{1, "strav.obr"}, {1, "en/strav.obr"}}, "strav.obr", 1, "en/strav.obr"},
      {"variant in the game directory", {{0, "strav.obr"}, {0, "en/strav.obr"}}, "STRAV.OBR", 0, "en/strav.obr"},
      {"player's own picture", {{0, "strav.obr"}, {1, "strav.obr"}, {1, "en/strav.obr"}}, "strav.obr", 0, "strav.obr"},
      {"no variant", {{1, "strav.obr"}, {1, "en/budova4.obr"}}, "strav.obr", 1, "strav.obr"},
      {"variant named as its file", {{1, "Lx.obr"}, {1, "en/Lx.obr"}}, "lx.OBR", 1, "en/Lx.obr"},
      {"variant without its file", {{0, "en/strav.obr"}, {1, "strav.obr"}}, "strav.obr", 1, "strav.obr"},
  };
  for (const Case& c : cases) {
    Files f(2);
    for (const auto& [layer, name] : c.files) f.storage->put(layer, name, name);
    const auto entry = f.files->find_variant("en", c.asked);
    ASSERT_TRUE(entry) << c.what;
    EXPECT_EQ(entry->layer, c.layer) << c.what;
    EXPECT_EQ(entry->name, c.found) << c.what;
    // A variant's name contains a slash, which find refuses, yet its entry must still open.
    ASSERT_TRUE(f.files->open(*entry)) << c.what;
  }
}

TEST(DosFiles, AVariantFolderOrNameWithAPathFindsNothing) {
  Files f;
  f.storage->put(0, "strav.obr", "cs");
  f.storage->put(0, "en/strav.obr", "en");
  // An empty folder finds nothing even though strav.obr exists: there is no falling back to the
  // plain file.
  for (const auto& [folder, name] : {std::pair{"../en", "strav.obr"}, {"", "strav.obr"}, {"en", "en/strav.obr"}})
    EXPECT_FALSE(f.files->find_variant(folder, name)) << folder << " " << name;
  EXPECT_FALSE(f.files->find_variant("en", "budova4.obr"));
}

// Read to the end and three bytes past it.
std::string read_past_end(pc::FileReader& reader, std::size_t size) {
  std::string bytes;
  // The loop counts and does not ask for the end, so a file of 2 bytes is read 5 times.
  for (std::size_t i = 0; i < size + 3; ++i) bytes += static_cast<char>(reader.read_byte());
  return bytes;
}

TEST(DosFiles, BytesPastTheEndReadAs26) {
  Files f;
  const std::string longer_than_a_buffer(1500, 'x');
  // With the empty file the very first read is already past the end.
  for (const std::string& bytes : {std::string("\r\n"), std::string(), longer_than_a_buffer}) {
    f.storage->put(0, "a", bytes);
    auto reader = f.files->open(*f.files->find("a"));
    ASSERT_TRUE(reader);
    // 0x1A is 26. The line end comes through as its two bytes, unchanged.
    EXPECT_EQ(read_past_end(*reader, bytes.size()), bytes + "\x1A\x1A\x1A");
    EXPECT_TRUE(reader->at_end());
    EXPECT_FALSE(reader->failed());
  }
}

TEST(DosFiles, AReadErrorIsNotTheEnd) {
  Files f;
  f.storage->put(0, "a", "abc", true);
  auto reader = f.files->open(*f.files->find("a"));
  ASSERT_TRUE(reader);
  // The failed read returns the same byte as the end of a file, although "abc" has bytes left;
  // failed() is what tells the two apart.
  EXPECT_EQ(reader->read_byte(), pc::FileReader::end_of_file_byte);
  EXPECT_TRUE(reader->failed());
}

TEST(DosFiles, AFileIsWrittenUnderTheNameItReplaces) {
  struct Case {
    const char* what;
    std::vector<const char*> before;  // in the game directory
    const char* written;
    // In the order the storage lists them: a replaced file keeps its place and spelling, a new one
    // comes last.
    std::vector<const char*> after;
  };
  const Case cases[] = {
      {"a new file", {}, "vrbol1.sav", {"vrbol1.sav"}},
      {"over one in other letters", {"VRBOL1.SAV"}, "vrbol1.sav", {"VRBOL1.SAV"}},
      {"beside a longer name", {"vrbol10.sav"}, "vrbol1.sav", {"vrbol10.sav", "vrbol1.sav"}},
  };
  for (const Case& c : cases) {
    Files f(2);
    f.storage->put(1, "VRBOL1.sav", "shipped");  // read-only: never the one replaced
    for (const char* name : c.before) f.storage->put(0, name, "old");
    auto writer = f.files->create(c.written);
    ASSERT_TRUE(writer) << c.what;
    writer->write("new");
    EXPECT_TRUE(writer->commit()) << c.what;
    std::vector<std::string> names;
    for (const auto& [name, bytes] : f.storage->files(0)) names.push_back(name);
    EXPECT_EQ(names, std::vector<std::string>(c.after.begin(), c.after.end())) << c.what;
    // Three bytes show that the file in layer 0 is found, not the shipped one of seven.
    EXPECT_EQ(f.files->find(c.written)->size, 3u) << c.what;
    EXPECT_EQ(f.storage->files(1).front().second, "shipped") << c.what;
  }
}

}  // namespace
