// The page sends the keys that bring no text by name; each name must be one the host reads,
// or the player's key would be lost on the way.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "replay/words.h"

namespace {

TEST(PageKeys, EveryKeyThePageSendsHasItsName) {
  std::ifstream in(VRBOL_PAGE_MODULE);
  ASSERT_TRUE(in) << VRBOL_PAGE_MODULE;
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::smatch table;
  ASSERT_TRUE(std::regex_search(page, table, std::regex(R"(KEY_NAMES = new Map\(\[([^;]*)\]\);)")));
  const std::string entries = table[1];
  const std::regex entry(R"(\['([^']+)', '([^']*)'\])");
  int keys = 0;
  for (auto it = std::sregex_iterator(entries.begin(), entries.end(), entry); it != std::sregex_iterator(); ++it) {
    ++keys;
    EXPECT_TRUE(replay::key_named((*it)[2].str())) << (*it)[1] << " is sent as " << (*it)[2];
  }
  // Every named key can come from the page.
  EXPECT_EQ(keys, static_cast<int>(replay::key_names().size()));
}

}  // namespace
