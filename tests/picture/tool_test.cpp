// vrbol-picture as its users run it: exit statuses, round trips, PNG pixels, imports.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture/picture.h"
#include "picture/source.h"
#include "text/codepage.h"
#include "vga/vga.h"

namespace {

namespace fs = std::filesystem;
using picture::Cell;
using picture::Form;
using picture::Picture;

struct Outcome {
  // Stays -1 unless an exit status was obtained, so it cannot be mistaken for success or for the
  // tool's 1 and 2.
  int status = -1;
  std::string out, err;
};

struct Rgb {
  int width = 0, height = 0;
  std::vector<png_byte> bytes;
  // Pixels lie row after row at three bytes each, so (1, 0) starts at byte 3. The result is packed
  // as RRGGBB to compare directly with rgb(). The caller keeps x and y inside the picture.
  std::uint32_t at(int x, int y) const {
    const png_byte* p = &bytes[3 * (static_cast<std::size_t>(y) * width + x)];
    return static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
  }
};

// The mask drops the top byte of the palette entry, which Rgb::at() does not produce.
std::uint32_t rgb(int colour) { return vga::palette[colour] & 0xFFFFFF; }

// The cells are picked for the pixel test: a box line, a plain letter, a blinking block, a Czech
// letter and a last cell whose background differs from the rest.
Picture sample(Form form) {
  Picture p;
  p.name = "p.obr";
  p.form = form;
  p.comments = {"A test picture."};
  p.at(2, 1) = {0xC4, 14, 1, false};   // ─ yellow on blue
  p.at(3, 1) = {'A', 15, 4, false};    // white on red
  p.at(4, 1) = {0xDB, 10, 0, true};    // █ blinking light green
  p.at(5, 1) = {0x87, 13, 5, false};   // č
  p.at(79, 24) = {' ', 15, 6, false};  // the background of the cells form's clear
  return p;
}

class Tool : public ::testing::Test {
 protected:
  // The process id and test name give each test its own directory, so tests running in parallel do
  // not overwrite each other's files.
  fs::path dir = fs::temp_directory_path() /
                 ("vrbol_picture_tool_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the tool in the test's directory, so `args` may name files there plainly.
  Outcome run(const std::string& args) {
    // The directory and the tool's path are quoted against spaces. `args` is left bare so that the
    // shell splits it into words.
    const std::string command = "cd '" + dir.string() + "' && '" VRBOL_PICTURE_TOOL "' " + args +
                                " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, from which the exit code must be extracted. Both outputs
    // are copied into the Outcome because the next run overwrites the two files.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("stdout.txt"), read("stderr.txt")};
  }
  void write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // tool runs. Binary mode keeps line ends as given.
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) {
    // A file that cannot be opened reads as an empty string and raises no error here.
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  Rgb read_png(const std::string& name) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, (dir / name).c_str())) throw std::runtime_error(image.message);
    // The format is chosen after the header is read and before PNG_IMAGE_SIZE, whose result
    // depends on it. libpng then converts whatever the file holds to three bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    Rgb out{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    out.bytes.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr)) throw std::runtime_error(image.message);
    return out;
  }
};

TEST_F(Tool, ExitStatusTellsBadUsageFromABadFile) {
  write("good.pic", picture::write_source(sample(Form::image)));
  write("bad.pic", "vrbol picture\nname: bad.obr\nform: pretty\n");
  Picture bell = sample(Form::cells);
  bell.at(0, 0).glyph = 7;
  write("bell.pic", picture::write_source(bell));
  write("art.txt", "hello");
  write("notadump.txt", "hello\n");
  struct Case {
    std::string args;
    int status;
    const char* message;  // on stderr
  };
  // Status 2 means the command line was wrong, status 1 that a file could not be read, accepted or
  // written. An empty message matches any stderr text.
  const Case cases[] = {
      {"", 2, "usage:"},
      {"paint good.pic", 2, "unknown command"},
      {"compile good.pic", 2, "needs a source and an output"},
      {"compile good.pic o.obr --form text", 2, "--form must be"},
      {"compile good.pic o.obr --form image --form cells", 2, "given twice"},
      {"compile good.pic o.obr --colour red", 2, "unknown option --colour"},
      {"png good.pic --scale 0", 2, "--scale must be"},
      {"png good.pic --scale 2x", 2, "--scale must be"},
      {"png good.pic --scale", 2, "needs a value"},
      {"import art.txt", 2, ".bin and .ans"},
      {"source", 2, "usage:"},
      {"compile missing.pic o.obr", 1, "cannot read missing.pic"},
      {"compile bad.pic o.obr", 1, "bad.pic:3: form must be image or cells"},
      {"compile bell.pic o.obr", 1, "cell (1, 1) holds byte 7"},
      {"compile good.pic o.obr --form cells", 0, ""},
      {"compile good.pic no/such/dir/o.obr", 1, "cannot write"},
      {"png missing.obr", 1, "cannot read"},
      {"png notadump.txt", 1, "notadump.txt:1:"},
      {"png bad.pic", 1, "bad.pic:3:"},
      {"--help", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Without this, the output of the successful --form cells case would still be there when the
    // next case checks that a failed compile leaves no file.
    fs::remove(dir / "o.obr");
    const Outcome r = run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    if (c.status != 0) {
      EXPECT_FALSE(fs::exists(dir / "o.obr"));
    }
  }
  EXPECT_NE(run("--help").out.find("vrbol-picture compile"), std::string::npos);
  EXPECT_EQ(run("compile bell.pic o.obr --form image").status, 0);  // every byte is a glyph there
}

TEST_F(Tool, SourceThenCompileGivesBackTheSameBytes) {
  write("p.pic", picture::write_source(sample(Form::cells)));
  ASSERT_EQ(run("compile p.pic cells.obr").status, 0);
  // The option overrides the form: cells line of the source, so one source yields both files.
  ASSERT_EQ(run("compile p.pic image.obr --form image").status, 0);
  for (const std::string form : {"cells", "image"}) {
    SCOPED_TRACE(form);
    const std::string file = read(form + ".obr");
    EXPECT_EQ(file.size(), form == "cells" ? 6000u : 4000u);
    const Outcome source = run("source " + form + ".obr -o back.pic");
    ASSERT_EQ(source.status, 0) << source.err;
    EXPECT_EQ(source.err, "");
    // The binary holds neither name nor form: the name comes from the file's own name and the form
    // from its size.
    EXPECT_NE(read("back.pic").find("name: " + form + ".obr\nform: " + form + "\n"), std::string::npos);
    ASSERT_EQ(run("compile back.pic again.obr").status, 0);
    EXPECT_EQ(read("again.obr"), file);
    EXPECT_EQ(run("source " + form + ".obr").out, read("back.pic"));  // stdout without -o
  }
}

TEST_F(Tool, WarnsAboutWhatTheGameWillNotShowOrTheToolNotGiveBack) {
  Picture p = sample(Form::cells);
  p.at(79, 24).glyph = 'x';
  write("p.pic", picture::write_source(p));
  Outcome r = run("compile p.pic p.obr");
  // A warning goes to stderr and leaves the status at 0.
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("warning: p.pic: cell (80, 25) is never painted"), std::string::npos) << r.err;

  // 5000 bytes is neither size, so the file is read as cells. Compiling the source again would
  // give 6000 bytes, hence the warning.
  write("short.obr", std::string(5000, 'x'));
  r = run("source short.obr");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("5000 bytes long"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("form: cells"), std::string::npos);
}

TEST_F(Tool, PngDrawsEveryPixelOfACellAsTheVgaDoes) {
  write("p.pic", picture::write_source(sample(Form::cells)));
  ASSERT_EQ(run("compile p.pic p.obr").status, 0);
  for (const std::string input : {"p.pic", "p.obr"}) {
    SCOPED_TRACE(input);
    const Outcome r = run("png " + input + " out.png --scale 2");
    ASSERT_EQ(r.status, 0) << r.err;
    const Rgb png = read_png("out.png");
    // 80 columns of 9 pixels and 25 rows of 16, both doubled, give 1440 by 800.
    ASSERT_EQ(png.width, 1440);
    ASSERT_EQ(png.height, 800);
    struct Expected {
      int column, row;
      std::uint8_t glyph;
      int foreground, background;
      bool ninth_repeats_eighth;
    };
    // The last cell expects foreground 0 and not the 15 of sample(), because it shows what the
    // clear left there.
    const Expected cells[] = {
        {2, 1, 0xC4, 14, 1, true},  // a box line runs on through the 9th column
        {3, 1, 'A', 15, 4, false},
        {4, 1, 0xDB, 10, 0, true},  // blinking, drawn in the on phase
        {5, 1, 0x87, 13, 5, false},  // č of the Czech font
        {79, 24, ' ', 0, 6, false},  // never painted in the cells form: its background only
    };
    for (const Expected& e : cells) {
      SCOPED_TRACE(e.column);
      const auto bits = vga::glyph_bitmap(text::Font::Czech, e.glyph);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 9; ++x) {
          // A glyph row is eight bits with the leftmost pixel in bit 7. The 9th column repeats the
          // 8th for box lines; elsewhere -1 stands for plain background.
          const int bit_column = x < 8 ? x : e.ninth_repeats_eighth ? 7 : -1;
          const bool lit = bit_column >= 0 && (bits[y] >> (7 - bit_column) & 1);
          const std::uint32_t want = rgb(lit ? e.foreground : e.background);
          // Both pixels of the doubled column and row.
          ASSERT_EQ(png.at(2 * (e.column * 9 + x), 2 * (e.row * 16 + y)), want) << x << "," << y;
          // This is the diagonal neighbour in the 2 by 2 block. For column 2, row 1, x = 8 and y =
          // 0 the pair is (52, 32) and (53, 33).
          ASSERT_EQ(png.at(2 * (e.column * 9 + x) + 1, 2 * (e.row * 16 + y) + 1), want) << x << "," << y;
        }
    }
  }
}

TEST_F(Tool, PngOfAReplayDumpShowsItsPointer) {
  std::string glyphs, attributes;
  for (int row = 0; row < 25; ++row) {
    glyphs += std::string(80, ' ') + "\n";
    for (int col = 0; col < 80; ++col) attributes += "1e";
    attributes += "\n";
  }
  write("screen.txt", glyphs + "\n" + attributes + "cursor 80 25 hidden pointer 5 3 visible\n");
  ASSERT_EQ(run("png screen.txt").status, 0);  // the name of the PNG follows the input's
  Rgb png = read_png("screen.png");
  // The sample point (49, 56) is near the middle of the cell. With a space there, the pixel shows
  // the background, 6 under the pointer and 1 beside it.
  EXPECT_EQ(png.at(5 * 9 + 4, 3 * 16 + 8), rgb(6));  // 1Eh under the pointer shows as 61h
  EXPECT_EQ(png.at(6 * 9 + 4, 3 * 16 + 8), rgb(1));

  // screen.png from the first run still exists, so this run must replace it for the blue to
  // return.
  write("screen.txt", glyphs + "\n" + attributes + "cursor 80 25 hidden pointer 5 3 hidden\n");
  ASSERT_EQ(run("png screen.txt").status, 0);
  png = read_png("screen.png");
  EXPECT_EQ(png.at(5 * 9 + 4, 3 * 16 + 8), rgb(1));
}

TEST_F(Tool, ImportWritesASourceThatCompiles) {
  write("art.ans", "\x1b[1;33mAhoj\r\n\x1b[0;5;44m\xdb");
  const Outcome r = run("import art.ans");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("vrbol picture\nname: art.obr\nform: image\ncomment: Imported from art.ans.\n"))
      << r.out;
  write("art.pic", r.out);
  ASSERT_EQ(run("compile art.pic art.obr").status, 0);
  const std::string file = read("art.obr");
  ASSERT_EQ(file.size(), 4000u);
  // Bold and ANSI yellow make 6 + 8 = 14, stored as 0Eh.
  EXPECT_EQ(file.substr(0, 2), "A\x0e");
  // Row 1 starts at byte 160. Grey 7, blue background 10h and blink 80h add up to 97h.
  EXPECT_EQ(file.substr(160, 2), "\xdb\x97");

  std::string bin;
  for (int k = 0; k < 2000; ++k) bin += "\xb0\x4c";
  write("art.bin", bin);
  // import has no -o and prints its source, so the next line saves stdout itself.
  ASSERT_EQ(run("import art.bin -o x").status, 2);
  write("art.pic", run("import art.bin").out);
  ASSERT_EQ(run("compile art.pic art.obr").status, 0);
  EXPECT_EQ(read("art.obr"), bin);
}

TEST_F(Tool, ImportedNotesMakeASourceAndOtherFilesAreRefused) {
  std::string record(128, ' ');
  record.replace(0, 7, "SAUCE00");
  // The title has 13 characters, the same as it replaces, so the record stays 128 bytes long.
  // Carried over as it is, the break would split the note across two lines of the source, which
  // the compile below would meet.
  record.replace(7, 13, "Skola\ncomment");
  record[94] = 1;
  record[104] = 0;
  write("notes.ans", "art\x1a" + record);
  const Outcome r = run("import notes.ans");
  ASSERT_EQ(r.status, 0) << r.err;
  write("notes.pic", r.out);
  const Outcome compiled = run("compile notes.pic notes.obr");
  EXPECT_EQ(compiled.status, 0) << compiled.err;

  // Just the type byte changes, so the refusal can come from nothing else. Stdout must stay empty,
  // or a redirected import would leave part of a source behind.
  record[94] = 2;  // a bitmap
  write("bitmap.ans", "art\x1a" + record);
  const Outcome refused = run("import bitmap.ans");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("no text-mode art"), std::string::npos) << refused.err;
  EXPECT_TRUE(refused.out.empty());
}

}  // namespace
