// The command line as a desktop user types it: --name=value as well as --name value, and --fullscreen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace zv::app {
namespace {

// Takes the words by value because argv needs writable char pointers into them. The program name
// goes in first, since a later insert could move the strings and leave those pointers dangling.
std::string parse(std::vector<std::string> words, Options& o) {
  words.insert(words.begin(), "zorvanti");
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  return parseOptions(static_cast<int>(argv.size()), argv.data(), o);
}

TEST(Options, ValuesAfterAnEqualsSignOrAsTheNextWord) {
  for (const auto& words :
       {std::vector<std::string>{"--size=1600x900", "--seed=7", "--set=links.web=a=b"},
        std::vector<std::string>{"--size", "1600x900", "--seed", "7", "--set", "links.web=a=b"}}) {
    Options o;
    ASSERT_EQ(parse(words, o), "");
    EXPECT_EQ(o.width, 1600);
    EXPECT_EQ(o.seed, 7u);
    ASSERT_EQ(o.settings.size(), 1u);
    // In --set=links.web=a=b the first = ends the option name and the second ends the key, so the
    // third stays in the value.
    EXPECT_EQ(o.settings[0].second, "a=b");
  }
  Options o;
  ASSERT_EQ(parse({"--fullscreen", "--save="}, o), "--save needs a path, got an empty one");
  // The flag came before the failing --save=, so it is set despite the error.
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(parse({"--fullscreen=yes"}, o), "--fullscreen takes no value");
  EXPECT_EQ(parse({"--fps=fast"}, o), "--fps needs a whole number from 1 to 1000");
}

}  // namespace
}  // namespace zv::app
