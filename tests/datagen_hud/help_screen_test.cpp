// The help screen's texts: the player's keys and the debugging switches in
// separate groups, every key the game answers to listed once, the paw dodge
// named, and what points buy said in numbers that agree with the game clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "tools/datagen/hud/help_keys.h"

namespace {

// The single keys of a key cap ("A  D" is A and D).
std::set<std::string> keysOf(const HelpGroup& group) {
    std::set<std::string> keys;
    for (const HelpKey& line : group.keys) {
        std::istringstream words(line.key);
        for (std::string key; words >> key;) keys.insert(key);
    }
    return keys;
}

bool mentions(const std::string& text, const std::string& word) { return text.find(word) != std::string::npos; }

TEST(HelpScreen, PlayAndDebuggingAreSeparateGroups) {
    ASSERT_EQ(helpGroups().size(), 2u);
    EXPECT_STREQ(helpGroups()[0].heading, "Play");
    EXPECT_STREQ(helpGroups()[1].heading, "Debugging");
    const std::set<std::string> debugging = {"F3", "F4", "F5", "F6", "F7", "F8", "F9", "V", "M", "F", "Q", "Y"};
    EXPECT_EQ(keysOf(helpGroups()[1]), debugging);
    for (const std::string& key : keysOf(helpGroups()[0]))
        EXPECT_EQ(debugging.count(key), 0u) << key << " is a debugging switch among the player's keys";
}

// Every key of the controls, once: nothing the game answers to is left out.
TEST(HelpScreen, ListsEveryKeyOnce) {
    const std::multiset<std::string> expected = {
        "W", "S",  "A",  "D",  "Space", "←",  "→",  "↑",  "↓",  "Tab", "Click", "F1", "Esc", "Z", "C", "L", "T",
        "O", "F2", "F3", "F4", "F5",    "F6", "F7", "F8", "F9", "F10", "F11",   "V",  "F",   "M", "Q", "Y"};
    std::multiset<std::string> listed;
    for (const HelpGroup& group : helpGroups())
        for (const HelpKey& line : group.keys) {
            std::istringstream words(line.key);
            for (std::string key; words >> key;) listed.insert(key);
        }
    EXPECT_EQ(listed, expected);
}

TEST(HelpScreen, NamesTheDodge) {
    const auto& play = helpGroups()[0].keys;
    const auto s = std::find_if(play.begin(), play.end(), [](const HelpKey& k) { return std::string(k.key) == "S"; });
    ASSERT_NE(s, play.end());
    EXPECT_TRUE(mentions(s->meaning, "dodge")) << s->meaning;
    EXPECT_TRUE(mentions(s->meaning, "paw")) << s->meaning;
    EXPECT_TRUE(mentions(helpGoal, "S ") && mentions(helpGoal, "dodge")) << helpGoal;
}

// The game clock takes 600 / 9999 seconds off for every point.
TEST(HelpScreen, SaysWhatPointsBuyInOneLine) {
    const std::string line = helpPointsBuyTime;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_TRUE(mentions(line, "Points buy time"));
    EXPECT_TRUE(mentions(line, "100 points"));
    EXPECT_TRUE(mentions(line, "6 seconds"));
    EXPECT_NEAR(100 * 600.0 / 9999.0, 6.0, 0.01);
}

}  // namespace
