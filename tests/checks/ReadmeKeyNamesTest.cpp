// The key names the README gives script writers are the ones the engine takes.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "checks/SourceTree.h"
#include "engine/Input.h"

namespace {

TEST(ReadmeKeyNames, EveryListedNameIsAKeyTheEngineTakes) {
    const std::string readme = checks::ReadText(checks::SourceRoot() / "README.md");
    const size_t start = readme.find("Key names:");
    ASSERT_NE(start, std::string::npos) << "the README lists no key names";
    // The list runs to the first blank line; with none, npos - start still exceeds what is left,
    // so substr takes the rest of the text.
    const std::string list = readme.substr(start, readme.find("\n\n", start) - start);
    int named = 0;
    const std::regex name("`([A-Za-z0-9]+)`");
    for (auto m = std::sregex_iterator(list.begin(), list.end(), name); m != std::sregex_iterator(); ++m) {
        EXPECT_TRUE(engine::Input::IsKeyName((*m)[1].str())) << (*m)[1];
        ++named;
    }
    // With no match the loop checks nothing and passes, so at least 31 names must have been found.
    EXPECT_GT(named, 30) << list;
    // An IsKeyName that took every string would pass the loop above; these refusals catch it.
    for (const char* notAKey : {"Esc", "F13", "Enter", "a"}) EXPECT_FALSE(engine::Input::IsKeyName(notAKey));
}

}  // namespace
