/*
 * Tests the file storage on real temporary directories, through pc::DosFiles: finding names,
 * reading, replacing a file by writing and committing, and tidying writes cut short. The test
 * program defines its own fsync, rename and open, which pass calls on to the real ones unless
 * `fault` names the call that is to fail; fsync also records what a watched file holds when a
 * directory is synced. The whole program shares these globals, so a test that sets them puts them
 * back. The last test runs the page's storage with a callback in place of the browser's store.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <random>

#include "pc/dos_files.h"
#include "platform/posix/posix_storage.h"
#include "platform/web/page_storage.h"

// Every fsync of a directory, with what its file `watched` held at that moment; and the one
// call of a commit that is made to fail.
namespace {
// While this is empty, fsync records nothing.
std::filesystem::path watched;
std::vector<std::string> synced_directory_saw;
enum class Fault { none, file_sync, rename, directory_open, directory_sync };
Fault fault = Fault::none;

int failed_with(int error_number) {
  errno = error_number;
  return -1;
}
}  // namespace

// A definition in the program is found before the C library's, so the storage's calls land here.
// RTLD_NEXT looks up the next definition, the real one; an ordinary lookup would find this
// function again and recurse.
extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  struct stat st {};
  // Files and directories are synced through this same call, so the kind of descriptor decides
  // which of the two sync faults applies.
  const bool directory = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  if (directory && !watched.empty()) {
    std::ifstream in(watched, std::ios::binary);
    synced_directory_saw.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (fault == (directory ? Fault::directory_sync : Fault::file_sync)) return failed_with(EIO);
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
  return fault == Fault::rename ? failed_with(EXDEV) : real(from, to);
}

extern "C" int open(const char* path, int flags, ...) {
  static const auto real = reinterpret_cast<int (*)(const char*, int, ...)>(::dlsym(RTLD_NEXT, "open"));
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  // O_DIRECTORY marks the open that this fault is meant for; opens without it still reach the real
  // call.
  if (fault == Fault::directory_open && (flags & O_DIRECTORY)) return failed_with(EMFILE);
  return real(path, flags, mode);
}

namespace {

namespace fs = std::filesystem;

class PosixStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random part of the name keeps runs at the same time out of each other's files.
    root = fs::temp_directory_path() / ("vrbol-posix-" + std::to_string(std::random_device()()));
    own = root / "own";
    shipped = root / "shipped";
    fs::create_directories(own);
    fs::create_directories(shipped);
  }
  void TearDown() override { fs::remove_all(root); }
  // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
  // before the next line looks for them.
  static void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
  // Order matters: a file in an earlier directory hides one of the same name in a later one.
  static pc::DosFiles files_in(std::vector<fs::path> directories) {
    return pc::DosFiles(platform::posix_storage(std::move(directories)));
  }

  fs::path root, own, shipped;
};

TEST_F(PosixStorageTest, OnlyOrdinaryFilesMatch) {
  fs::create_directories(own / "adresar.obr");
  put(own / ".skryty.obr", "x");
  put(shipped / "soubor.obr", "abc");
  fs::create_symlink(shipped / "soubor.obr", own / "odkaz.obr");
  fs::create_directory_symlink(own / "adresar.obr", own / "odkaz2.obr");
  fs::create_symlink(own / "nikde", own / "mrtvy.obr");
  fs::create_directories(own / "GUMA.OBR");
  put(own / "guma.obr", "abcd");
  pc::DosFiles files = files_in({own});
  EXPECT_EQ(files.find("Guma.obr")->size, 4u);  // the file, not the directory of its name
  EXPECT_FALSE(files.find("adresar.obr"));
  EXPECT_FALSE(files.find(".skryty.obr"));
  EXPECT_EQ(files.find("ODKAZ.OBR")->size, 3u);  // a link to a file is that file
  EXPECT_FALSE(files.find("odkaz2.obr"));
  EXPECT_FALSE(files.find("mrtvy.obr"));
  for (const char* name : {"../own/x", "a/b", "", ".."}) EXPECT_FALSE(files.find(name)) << name;
}

TEST_F(PosixStorageTest, AFileThePlayerAddsOrRemovesMeanwhileIsSeen) {
  // One object serves all the lookups, so a listing kept from the first find would miss the later
  // changes. The size tells which file was found: 7 bytes for "shipped", 3 for "own".
  pc::DosFiles files = files_in({own, shipped});
  EXPECT_FALSE(files.find("budova4.obr"));
  put(shipped / "Budova4.obr", "shipped");
  EXPECT_EQ(files.find("budova4.obr")->size, 7u);
  put(own / "BUDOVA4.OBR", "own");
  EXPECT_EQ(files.find("budova4.obr")->size, 3u);
  fs::remove(own / "BUDOVA4.OBR");
  fs::remove(shipped / "Budova4.obr");
  EXPECT_FALSE(files.find("budova4.obr"));
}

TEST_F(PosixStorageTest, AFileReadsAsItIsOnDisk) {
  std::string bytes;
  // 7 and 256 share no factor, so every byte value turns up, 26 among them (i = 150: 1050 = 4 *
  // 256 + 26). There it must read as data, although 26 is also what a read past the end gives.
  for (int i = 0; i < 6000; ++i) bytes += static_cast<char>(i * 7);
  put(own / "a", bytes);
  pc::DosFiles files = files_in({own});
  auto reader = files.open(*files.find("a"));
  ASSERT_TRUE(reader);
  std::string read;
  for (std::size_t i = 0; i < bytes.size(); ++i) read += static_cast<char>(reader->read_byte());
  EXPECT_EQ(read, bytes);
  EXPECT_EQ(reader->read_byte(), 26);
  EXPECT_TRUE(reader->at_end());
  EXPECT_FALSE(reader->failed());
}

TEST_F(PosixStorageTest, AWrittenFileReplacesTheOldOneOnlyWhenCommitted) {
  put(own / "VRBOL1.SAV", "old");
  pc::DosFiles files = files_in({own, shipped});
  {
    // Leaving the block destroys the writer with no commit, and the old three bytes must stay.
    auto writer = files.create("vrbol1.sav");
    ASSERT_TRUE(writer);
    writer->write("half");
  }  // abandoned
  EXPECT_EQ(files.find("vrbol1.sav")->size, 3u);
  auto writer = files.create("vrbol1.sav");
  writer->write("new!");
  EXPECT_TRUE(writer->commit());
  EXPECT_EQ(files.find("vrbol1.sav")->name, "VRBOL1.SAV");  // one file, its name kept
  EXPECT_EQ(files.find("vrbol1.sav")->size, 4u);
  EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 1);  // no leftovers
}

TEST_F(PosixStorageTest, AFailedRenameIsReportedAndLeavesNothingBehind) {
  fs::create_directories(own / "vrbol2.sav" / "full");  // not an ordinary file: nothing can replace it
  pc::DosFiles files = files_in({own});
  auto writer = files.create("vrbol2.sav");
  ASSERT_TRUE(writer);
  writer->write("new");
  EXPECT_FALSE(writer->commit());
  EXPECT_TRUE(fs::is_directory(own / "vrbol2.sav" / "full"));
  // The one entry is the directory that was in the way, so the file written for the commit is
  // gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 1);
}

TEST_F(PosixStorageTest, TheRenameIsSyncedToDisk) {
  put(own / "vrbol1.sav", "old");
  watched = own / "vrbol1.sav";
  synced_directory_saw.clear();
  pc::DosFiles files = files_in({own});
  auto writer = files.create("vrbol1.sav");
  writer->write("new");
  EXPECT_TRUE(writer->commit());
  watched.clear();
  // The directory was synced once, and by then the name held the new bytes. A sync before the
  // rename would have recorded "old".
  EXPECT_EQ(synced_directory_saw, std::vector<std::string>{"new"});  // synced after the rename
}

// A failure before the rename keeps the old save and says why; once the rename has put the
// new one in place it is saved, and a directory that cannot be synced is only noted.
TEST_F(PosixStorageTest, EachFailingCallOfACommitIsReportedAsWhatItLeaves) {
  struct Case {
    const char* what;
    Fault fault;
    bool saved;
    const char* left;
    pc::WriteFailure failure;
  };
  const Case cases[] = {
      {"the file's sync fails", Fault::file_sync, false, "old", pc::WriteFailure::other},
      {"the rename fails", Fault::rename, false, "old", pc::WriteFailure::other},
      {"the directory cannot be opened", Fault::directory_open, true, "new", pc::WriteFailure::none},
      {"the directory's sync fails", Fault::directory_sync, true, "new", pc::WriteFailure::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A case that saves leaves "new" behind, so each starts again from the old bytes.
    put(own / "vrbol1.sav", "old");
    pc::DosFiles files = files_in({own});
    auto writer = files.create("vrbol1.sav");
    ASSERT_TRUE(writer);
    writer->write("new");
    testing::internal::CaptureStderr();
    // The fault is on only while commit() runs, so creating the file and reading it back use the
    // real calls.
    fault = c.fault;
    const bool saved = writer->commit();
    fault = Fault::none;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(saved, c.saved);
    EXPECT_EQ(writer->failure(), c.failure);
    std::ifstream in(own / "vrbol1.sav", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.left);
    EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 1);  // no leftovers
    // The message is wanted in just the cases where the save stands, since there only the
    // directory's sync went wrong.
    EXPECT_EQ(said.find("could not be synced") != std::string::npos, c.saved) << said;
  }
}

mode_t mode_of(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

TEST_F(PosixStorageTest, AWrittenFileKeepsTheOldModeOrGetsTheUsualOne) {
  struct Case {
    const char* what;
    mode_t old_mode;  // 0: no old file
    mode_t umask;
    mode_t expected;
  };
  // An old file's mode wins over the umask: 0664 survives 077, which would cut a new file to 0600.
  // A new file gets 0666 less the umask, so 027 gives 0640.
  const Case cases[] = {
      {"over a shared file", 0664, 077, 0664},
      {"over a private file", 0600, 022, 0600},
      {"over a read-only file", 0444, 022, 0444},
      {"a new file", 0, 022, 0644},
      {"a new file under a strict umask", 0, 027, 0640},
  };
  for (const Case& c : cases) {
    // Otherwise the file of the case before would count as the old one and pass on its mode.
    fs::remove(own / "vrbol1.sav");
    if (c.old_mode) {
      put(own / "vrbol1.sav", "old");
      fs::permissions(own / "vrbol1.sav", static_cast<fs::perms>(c.old_mode));
    }
    // The umask belongs to the whole process, so it is changed only once the old file has its
    // mode, and put back before the checks.
    const mode_t saved = ::umask(c.umask);
    pc::DosFiles files = files_in({own});
    auto writer = files.create("vrbol1.sav");
    writer->write("new");
    const bool committed = writer->commit();
    ::umask(saved);
    EXPECT_TRUE(committed) << c.what;
    EXPECT_EQ(mode_of(own / "vrbol1.sav"), c.expected) << c.what;
  }
}

TEST_F(PosixStorageTest, AWriteCutShortIsTidiedByItsName) {
  put(own / "VRBOL1.SAV", "old");
  pc::DosFiles files = files_in({own});
  // This writer lives to the end of the test, so its destructor has tidied nothing yet when a
  // second DosFiles does the work below.
  auto writer = files.create("vrbol1.sav");
  writer->write("half");
  // The program dies here: the next start tidies what the game calls vrbol1.sav.
  files_in({own}).remove_unfinished_writes("vrbol1.sav");
  EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 1);
  EXPECT_EQ(files.find("vrbol1.sav")->size, 3u);
}

TEST_F(PosixStorageTest, OnlyTheUnfinishedWritesOfTheNameAreRemoved) {
  // A stale name is a dot, the exact name, a dot and six letters or digits. The kept ones differ
  // somewhere: five or seven characters, a dash, another save, other letter case, no leading dot
  // or no ending.
  const char* stale[] = {".vrbol1.sav.Ab12Cd", ".vrbol1.sav.000000"};
  const char* kept[] = {"vrbol1.sav", ".vrbol1.sav.Ab12C", ".vrbol1.sav.Ab-2Cd", ".vrbol1.sav.Ab12Cde",
                        ".vrbol2.sav.Ab12Cd", ".VRBOL1.SAV.Ab12Cd", "vrbol1.sav.Ab12Cd", ".vrbol1.sav"};
  for (const char* name : stale) put(own / name, "half");
  for (const char* name : kept) put(own / name, "mine");
  // The name fits the pattern, but a directory must stay. So must the match in shipped, which is
  // not the first directory passed.
  fs::create_directories(own / ".vrbol1.sav.Dir123");
  put(shipped / ".vrbol1.sav.Ab12Cd", "not ours to tidy");
  files_in({own, shipped}).remove_unfinished_writes("vrbol1.sav");
  for (const char* name : stale) EXPECT_FALSE(fs::exists(own / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(own / name)) << name;
  EXPECT_TRUE(fs::is_directory(own / ".vrbol1.sav.Dir123"));
  EXPECT_TRUE(fs::exists(shipped / ".vrbol1.sav.Ab12Cd"));
}

// On the page, committed files are stored in the browser: a commit is done only when that
// step is, and a failed one is a failed commit that leaves the old file as it was; the
// store is given the finished file and the name it is to replace.
TEST_F(PosixStorageTest, OnThePageACommitWaitsForTheBrowsersStoreAndFailsWithIt) {
  // Static, so that the lambda below can use them without capturing anything.
  static fs::path target;
  static std::string stored, target_when_stored;
  static bool result;
  target = own / "vrbol1.sav";
  for (const bool stores : {true, false}) {
    SCOPED_TRACE(stores);
    put(target, "old");
    stored.clear();
    result = stores;
    // Called during commit(), when the finished file can still be read under the name it was
    // written to. What it returns decides the commit: on false the old bytes stay and the written
    // file is removed.
    pc::DosFiles files(platform::page_storage({own}, [](const char* written, const char* to) {
      std::ifstream in(written, std::ios::binary);
      stored.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      target_when_stored = to;
      return result;
    }));
    auto writer = files.create("vrbol1.sav");
    ASSERT_TRUE(writer);
    writer->write("new");
    EXPECT_EQ(writer->commit(), stores);
    EXPECT_EQ(writer->failure(), stores ? pc::WriteFailure::none : pc::WriteFailure::other);
    EXPECT_EQ(stored, "new");
    EXPECT_EQ(target_when_stored, target.string());
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), stores ? "new" : "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 1);  // no leftovers
  }
}

}  // namespace
