// A script's notes go into the transcript among the game's own lines, each just before the
// lines of the input that comes after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine_fixture.h"
#include "text/codepage.h"

namespace {

TEST(ScriptNotes, EachNoteComesBeforeWhatTheNextInputMakesTheGameSay) {
  struct Heard : pc::TextSink {
    void text_shown(pc::TextKind, text::Bytes line) override { lines.push_back(text::kamenicky_to_utf8(line)); }
    std::vector<std::string> lines;
  } heard;
  testing_support::MachineFixture f("note na začátku\nkey a\nwait 100\nnote po čekání\nstep 10\nkey b\nnote konec\n");
  f.machine().set_text_sink(&heard);
  f.run([&] {
    for (;;) f.machine().say(pc::TextKind::label, std::string("key ") + static_cast<char>(f.machine().read_key()));
  });
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"na začátku", "key a", "po čekání", "key b", "konec"}));
  EXPECT_EQ(f.machine().last_texts().size(), 2u) << "a note is no line of the game's to read again";
}

}  // namespace
