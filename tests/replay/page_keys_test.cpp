// The page sends the keys that bring no text by name; each name must be one the host reads,
// or the player's key would be lost on the way.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "replay/words.h"

namespace {

TEST(PageKeys, EveryKeyThePageSendsHasItsName) {
  std::ifstream in(VRBOL_PAGE_MODULE);
  ASSERT_TRUE(in) << VRBOL_PAGE_MODULE;
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The table's entries: ['DOM key', 'NAME'], between its opening and its end.
  const std::string opening = "KEY_NAMES = new Map([";
  const std::size_t start = page.find(opening);
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = page.find("]);", start);
  ASSERT_NE(end, std::string::npos);
  int keys = 0;
  for (std::size_t at = page.find("['", start + opening.size()); at < end; at = page.find("['", at)) {
    const std::size_t dom_end = page.find("', '", at);
    const std::size_t name_end = page.find("']", dom_end);
    ASSERT_LT(name_end, end);
    const std::string dom = page.substr(at + 2, dom_end - at - 2);
    const std::string name = page.substr(dom_end + 4, name_end - dom_end - 4);
    EXPECT_TRUE(replay::key_named(name)) << dom << " is sent as " << name;
    ++keys;
    at = name_end;
  }
  // Every named key can come from the page.
  EXPECT_EQ(keys, static_cast<int>(replay::key_names().size()));
}

}  // namespace
