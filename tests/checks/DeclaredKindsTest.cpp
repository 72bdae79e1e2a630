// The types that the game's folders declare with their kinds (ENGINE_DECLARE_KIND) against what the game
// registers: a reference field to a declared type finds it by that name alone, so a type left unregistered,
// or registered under another name, would read none wherever it is only declared.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/shell/GameTypes.h"
#include "checks/SourceTree.h"
#include "engine/TypeRegistry.h"

TEST(DeclaredKinds, EveryKindTheGameDeclaresIsRegisteredUnderItsName) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    RegisterGameTypes(registry);
    static const std::regex declaration(R"(\bENGINE_DECLARE_KIND\s*\(\s*(\w+)\s*\))");
    int declared = 0;
    std::string missing;
    for (const std::string& file : checks::Sources()) {
        // The engine declares none of the game's, and tests declare unregistered ones on purpose.
        if (file.rfind("engine/", 0) == 0 || file.rfind("tests/", 0) == 0) continue;
        const std::string code = checks::CodeOnly(checks::ReadText(checks::SourceRoot() / file));
        for (std::sregex_iterator it(code.begin(), code.end(), declaration), end; it != end; ++it) {
            ++declared;
            if (!registry.Kind((*it)[1].str())) missing += "\n  " + file + ": " + (*it)[1].str();
        }
    }
    EXPECT_GT(declared, 0) << "no declaration found under " << checks::SourceRoot();
    EXPECT_TRUE(missing.empty()) << "declared, never registered under that name:" << missing;
}
