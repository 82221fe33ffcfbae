#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "pc/dos_files.h"

namespace {

namespace fs = std::filesystem;

class DosFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("vrbol-dos-" + std::to_string(std::random_device()()));
    own = root / "own";
    shipped = root / "shipped";
    fs::create_directories(own);
    fs::create_directories(shipped);
  }
  void TearDown() override { fs::remove_all(root); }
  static void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

  fs::path root, own, shipped;
};

TEST_F(DosFilesTest, NamesAreFoundWithoutRegardToCase) {
  put(shipped / "Guma.obr", "abc");
  pc::DosFiles files({own, shipped});
  for (const char* name : {"Guma.obr", "guma.obr", "GUMA.OBR"}) {
    const auto entry = files.find(name);
    ASSERT_TRUE(entry) << name;
    EXPECT_EQ(entry->size, 3u);
  }
  EXPECT_FALSE(files.find("guma.ob"));
}

TEST_F(DosFilesTest, OnlyOrdinaryFilesMatch) {
  fs::create_directories(own / "adresar.obr");
  put(own / ".skryty.obr", "x");
  pc::DosFiles files({own});
  EXPECT_FALSE(files.find("adresar.obr"));
  EXPECT_FALSE(files.find(".skryty.obr"));
  for (const char* name : {"../own/x", "a/b", "", ".."}) EXPECT_FALSE(files.find(name)) << name;
}

TEST_F(DosFilesTest, ThePlayersFileHidesTheShippedOne) {
  put(shipped / "budova4.obr", "shipped");
  put(own / "BUDOVA4.OBR", "own");
  pc::DosFiles files({own, shipped});
  EXPECT_EQ(files.find("budova4.obr")->size, 3u);
}

TEST_F(DosFilesTest, BytesPastTheEndReadAs26) {
  put(own / "a", "\r\n");
  pc::DosFiles files({own});
  auto reader = files.open(*files.find("a"));
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->read_byte(), 13);
  EXPECT_EQ(reader->read_byte(), 10);
  EXPECT_EQ(reader->read_byte(), 26);
  EXPECT_EQ(reader->read_byte(), 26);
  EXPECT_TRUE(reader->at_end());
  EXPECT_FALSE(reader->failed());
}

TEST_F(DosFilesTest, AWrittenFileReplacesTheOldOneOnlyWhenCommitted) {
  put(own / "VRBOL1.SAV", "old");
  pc::DosFiles files({own, shipped});
  {
    auto writer = files.create("vrbol1.sav");
    ASSERT_TRUE(writer);
    writer->write("half");
  }  // abandoned
  EXPECT_EQ(files.find("vrbol1.sav")->size, 3u);
  auto writer = files.create("vrbol1.sav");
  writer->write("new!");
  EXPECT_TRUE(writer->commit());
  EXPECT_EQ(files.find("vrbol1.sav")->path.filename(), "VRBOL1.SAV");  // one file, its name kept
  EXPECT_EQ(files.find("vrbol1.sav")->size, 4u);
  EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 1);  // no leftovers
}

TEST_F(DosFilesTest, AFailedRenameIsReportedAndLeavesNothingBehind) {
  fs::create_directories(own / "vrbol2.sav" / "full");  // not an ordinary file: nothing can replace it
  pc::DosFiles files({own});
  auto writer = files.create("vrbol2.sav");
  ASSERT_TRUE(writer);
  writer->write("new");
  EXPECT_FALSE(writer->commit());
  EXPECT_TRUE(fs::is_directory(own / "vrbol2.sav" / "full"));
  EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 1);
}

}  // namespace
