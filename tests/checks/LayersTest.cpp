// The direction of include lines between folders (tests/checks/Layers.txt), and the leaves of the event
// catalogue's include closure. Both read the tree's sources as text; no compiler is involved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checks/SourceTree.h"

namespace fs = std::filesystem;

namespace {

const fs::path& kSource = checks::SourceRoot();
using checks::ReadText;
using checks::Sources;

struct Include {
    int line = 0;
    std::string path;
};

// The file of the tree that an include line of `file` names, as a path from the tree's root, or empty when it
// names none (a system header). Quoted names are looked up beside the including file first, then from the
// root; names in angle brackets from the root (the build's include path); `.` and `..` are resolved.
std::string IncludedFile(const std::string& file, const std::string& line) {
    static const std::regex include(R"re(^\s*#\s*include\s*(["<])([^">]+)[">])re");
    std::smatch match;
    if (!std::regex_search(line, match, include)) return "";
    const std::string name = match[2].str();
    std::vector<fs::path> candidates;
    if (match[1].str() == "\"") candidates.push_back(fs::path(file).parent_path() / name);
    candidates.push_back(fs::path(name));
    for (const fs::path& candidate : candidates) {
        const fs::path normal = candidate.lexically_normal();
        const std::string text = normal.generic_string();
        if (text.empty() || text.rfind("..", 0) == 0 || normal.is_absolute()) continue;
        if (fs::is_regular_file(kSource / normal)) return text;
    }
    return "";
}

// The includes of a file that name a file of the tree.
std::vector<Include> IncludesOf(const std::string& file) {
    std::vector<Include> includes;
    std::istringstream lines(ReadText(kSource / file));
    std::string text;
    int number = 0;
    while (std::getline(lines, text)) {
        ++number;
        if (text.find("include") == std::string::npos) continue;
        std::string path = IncludedFile(file, text);
        if (!path.empty()) includes.push_back({number, std::move(path)});
    }
    return includes;
}

bool Under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

bool UnderAny(const std::string& path, const std::vector<std::string>& folders) {
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& f) { return Under(path, f); });
}

using checks::CodeOnly;

// Template argument lists removed, so `std::function<void(int)> f;` reads as a field.
std::string WithoutTemplateArguments(const std::string& text) {
    std::string out;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool isOperator = i >= 8 && text.compare(i - 8, 8, "operator") == 0;
        if (c == '<' && !isOperator && i + 1 < text.size() && text[i + 1] != '<' && text[i + 1] != '=') {
            ++depth;
            continue;
        }
        if (c == '>' && depth > 0) {
            --depth;
            continue;
        }
        if (depth == 0) out += c;
    }
    return out;
}

// "public", "protected" or "private" alone, before the colon of an access label.
bool IsAccessLabel(const std::string& statement) {
    const size_t first = statement.find_first_not_of(" \t\n");
    if (first == std::string::npos) return false;
    const std::string word = statement.substr(first, statement.find_last_not_of(" \t\n") - first + 1);
    return word == "public" || word == "protected" || word == "private";
}

// The first member function of a header that a leaf may not have, or empty when it has none.
std::string NonLeafFunction(const std::string& header) {
    const std::string code = CodeOnly(ReadText(kSource / header));
    static const std::regex typeHead(R"(\b(class|struct|union)\s+(?:\w+::)*(\w+)[^()]*$)");
    static const std::regex scopeHead(R"(\b(namespace|enum)\b[^()]*$)");
    static const std::regex name(R"((~?\w+|operator\s*[^\s(]+)\s*\($)");
    std::vector<std::string> scopes;  // the class name, or empty for a namespace or enum
    std::string statement;
    size_t statementStart = 0;
    auto judge = [&](std::string text, bool oneLineBody) -> std::string {
        text = WithoutTemplateArguments(text);
        const size_t paren = text.find('(');
        if (paren == std::string::npos) return "";
        const size_t equals = text.find('=');
        if (equals != std::string::npos && equals < paren && text.compare(0, 8, "operator") != 0 &&
            text.find("operator") == std::string::npos)
            return "";
        std::string head = text.substr(0, paren + 1);
        head.erase(0, head.find_first_not_of(" \t\n"));
        std::smatch match;
        if (!std::regex_search(head, match, name)) return "";
        const std::string function = match[1].str();
        const bool macro = std::all_of(function.begin(), function.end(), [](char c) {
            return std::isupper(static_cast<unsigned char>(c)) || c == '_' ||
                   std::isdigit(static_cast<unsigned char>(c));
        });
        const std::string owner = scopes.empty() ? "" : scopes.back();
        // Free functions are not members: a leaf may declare them.
        if (owner.empty()) return "";
        if (macro || function == "Describe" || function.rfind("operator", 0) == 0) return "";
        if (!owner.empty() && (function == owner || function == "~" + owner)) return "";
        if (oneLineBody) return "";
        return function;
    };
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == ';') {
            const std::string found = judge(statement, false);
            if (!found.empty()) return found;
            statement.clear();
            statementStart = i + 1;
        } else if (c == '{') {
            std::smatch match;
            if (std::regex_search(statement, match, typeHead)) {
                scopes.push_back(match[2].str());
            } else if (std::regex_search(statement, match, scopeHead) ||
                       statement.find('(') == std::string::npos ||
                       statement.find("extern") != std::string::npos) {
                const bool named = statement.find_first_not_of(" \t\n") != std::string::npos;
                if (statement.find('=') != std::string::npos ||
                    (named && !std::regex_search(statement, scopeHead))) {
                    // A braced initialiser: skip it.
                    int depth = 1;
                    while (depth > 0 && ++i < code.size())
                        depth += code[i] == '{' ? 1 : code[i] == '}' ? -1 : 0;
                    continue;
                }
                scopes.push_back("");
            } else {
                // A function body: a leaf allows it only on one line.
                const size_t open = i;
                int depth = 1;
                while (depth > 0 && ++i < code.size()) depth += code[i] == '{' ? 1 : code[i] == '}' ? -1 : 0;
                const std::string body = code.substr(open, i - open + 1);
                const bool oneLine = body.find('\n') == std::string::npos;
                const std::string found = judge(statement, oneLine);
                if (!found.empty()) return found;
            }
            statement.clear();
            statementStart = i + 1;
        } else if (c == '}') {
            if (!scopes.empty()) scopes.pop_back();
            statement.clear();
            statementStart = i + 1;
        } else if (c == ':' && IsAccessLabel(statement) && (i + 1 >= code.size() || code[i + 1] != ':')) {
            statement.clear();  // an access label
        } else {
            statement += c;
        }
    }
    (void)statementStart;
    return "";
}

// Why a header is not a leaf, or empty when it is one.
std::string NotLeafBecause(const std::string& header, std::map<std::string, std::string>& known,
                           std::set<std::string>& visiting) {
    if (auto it = known.find(header); it != known.end()) return it->second;
    if (!visiting.insert(header).second) return "";
    std::string why;
    if (header.size() < 2 || header.substr(header.size() - 2) != ".h") why = "not a header";
    if (why.empty()) {
        const std::string function = NonLeafFunction(header);
        if (!function.empty()) why = "declares " + function + "()";
    }
    if (why.empty()) {
        for (const Include& include : IncludesOf(header)) {
            if (Under(include.path, "engine")) continue;
            if (!NotLeafBecause(include.path, known, visiting).empty()) {
                why = "includes " + include.path + ", not a leaf";
                break;
            }
        }
    }
    visiting.erase(header);
    known[header] = why;
    return why;
}

struct Rule {
    bool only = false;  // "only A may include X" (else "from A may include B")
    std::vector<std::string> from;
    std::vector<std::string> to;  // for "only": the one folder guarded
    bool leaf = false;
    std::string text;
};

// Include lines allowed by name ("allow <file> <header> : <why>"), as "file header".
std::set<std::string> ReadAllowed() {
    std::set<std::string> allowed;
    for (const checks::LayersLine& line : checks::LayersLines("allow")) {
        EXPECT_TRUE(line.HasReason()) << "an exception needs its reason: " << line.text;
        EXPECT_TRUE(fs::is_regular_file(kSource / line.words[1]))
            << "no file " << line.words[1] << ": " << line.text;
        if (line.words.size() >= 3) allowed.insert(line.words[1] + " " + line.words[2]);
    }
    return allowed;
}

std::vector<Rule> ReadRules() {
    std::vector<Rule> rules;
    std::istringstream lines(ReadText(kSource / "tests" / "checks" / "Layers.txt"));
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = checks::Words(line);
        // Lines of the other checks: the wing libraries' order, both-way pairs and symbol crossings.
        if (words.empty() || words[0][0] == '#' || words[0] == "allow" || words[0] == "wing" ||
            words[0] == "pair" || words[0] == "allow-symbol")
            continue;
        Rule rule;
        rule.text = line;
        rule.only = words[0] == "only";
        size_t i = 1;
        for (; i < words.size() && words[i] != "may"; ++i) rule.from.push_back(words[i]);
        EXPECT_TRUE(i + 1 < words.size() && words[i + 1] == "include") << "malformed rule: " << line;
        for (i += 2; i < words.size(); ++i) {
            if (words[i] == "leaf")
                rule.leaf = true;
            else
                rule.to.push_back(words[i]);
        }
        EXPECT_FALSE(rule.from.empty() || rule.to.empty()) << "malformed rule: " << line;
        rules.push_back(rule);
    }
    return rules;
}

std::string Joined(const std::vector<std::string>& folders) {
    std::string text;
    for (size_t i = 0; i < folders.size(); ++i) text += (i ? ", " : "") + folders[i] + "/";
    return text;
}

// Each include line that breaks a rule, named by file and line.
std::vector<std::string> LayerViolations() {
    std::vector<std::string> violations;
    std::map<std::string, std::string> leaves;
    const std::set<std::string> allowed = ReadAllowed();
    std::set<std::string> used;
    for (const Rule& rule : ReadRules()) {
        for (const std::string& file : Sources()) {
            const bool inFrom = UnderAny(file, rule.from);
            if (!rule.only && !inFrom) continue;
            if (rule.only && inFrom) continue;
            for (const Include& include : IncludesOf(file)) {
                if (allowed.count(file + " " + include.path)) {
                    used.insert(file + " " + include.path);
                    continue;
                }
                if (rule.only) {
                    if (UnderAny(include.path, rule.to))
                        violations.push_back(file + ":" + std::to_string(include.line) + " includes " +
                                             include.path + ": only " + Joined(rule.from) + " may include " +
                                             Joined(rule.to));
                    continue;
                }
                if (UnderAny(include.path, rule.to)) continue;
                std::string why = "not a leaf";
                if (rule.leaf) {
                    std::set<std::string> visiting;
                    why = NotLeafBecause(include.path, leaves, visiting);
                    if (why.empty()) continue;
                }
                std::string from = rule.from.front();
                for (const std::string& folder : rule.from)
                    if (Under(file, folder)) from = folder;
                violations.push_back(file + ":" + std::to_string(include.line) + " includes " + include.path +
                                     ": " + from + " may include only " + Joined(rule.to) +
                                     (rule.leaf ? " and leaf headers (" + why + ")" : ""));
            }
        }
    }
    // An exception that no longer applies goes from the list.
    for (const std::string& entry : allowed)
        if (!used.count(entry))
            violations.push_back("tests/checks/Layers.txt: the exception \"" + entry + "\" is not needed");
    return violations;
}

}  // namespace

TEST(Layers, EveryIncludeFollowsTheLayerRules) {
    ASSERT_FALSE(Sources().empty()) << "no sources found under " << kSource;
    const std::vector<std::string> violations = LayerViolations();
    std::string text;
    for (const std::string& v : violations) text += "\n  " + v;
    EXPECT_TRUE(violations.empty()) << violations.size()
                                    << " include lines break tests/checks/Layers.txt:" << text;
}

TEST(Layers, LeafHeadersAreToldApart) {
    // Judged on the tree's own files of known shape.
    std::map<std::string, std::string> known;
    std::set<std::string> visiting;
    EXPECT_EQ(NotLeafBecause("stations/CoctailType.h", known, visiting), "");
    EXPECT_EQ(NotLeafBecause("app/data/TimedAnimation.h", known, visiting), "");
    EXPECT_EQ(NotLeafBecause("characters/TimedAnimationPlayer.h", known, visiting), "declares Interpolate()");
    EXPECT_NE(NotLeafBecause("level/LevelScheduler.h", known, visiting), "");
}

// Every header the event catalogue reaches is a leaf or the engine's: every component includes it.
TEST(Layers, EventCatalogueReachesOnlyLeaves) {
    std::map<std::string, std::string> leaves;
    std::vector<std::string> pending{"framework/EventHolder.h"};
    std::set<std::string> seen(pending.begin(), pending.end());
    std::string heavy;
    while (!pending.empty()) {
        const std::string header = pending.back();
        pending.pop_back();
        for (const Include& include : IncludesOf(header)) {
            if (!seen.insert(include.path).second) continue;
            if (Under(include.path, "engine")) {
                if (include.path == "engine/Runtime.h")
                    heavy += "\n  " + header + " includes engine/Runtime.h";
                continue;
            }
            if (Under(include.path, "framework")) {
                if (include.path == "framework/Singleton.h")
                    heavy += "\n  " + header + " includes framework/Singleton.h";
                pending.push_back(include.path);
                continue;
            }
            std::set<std::string> visiting;
            const std::string why = NotLeafBecause(include.path, leaves, visiting);
            if (!why.empty()) heavy += "\n  " + header + " includes " + include.path + " (" + why + ")";
        }
    }
    EXPECT_TRUE(heavy.empty()) << "the event catalogue's include closure holds heavy headers:" << heavy;
}

// How include lines are read: every form that names a file of the tree counts, whatever its spelling.
TEST(Layers, IncludeLinesAreResolvedInEveryForm) {
    struct Case {
        const char* file;
        const char* line;
        const char* names;
    } const cases[] = {
        {"level/LevelScheduler.cpp", "#include \"level/LevelScheduler.h\"", "level/LevelScheduler.h"},
        {"level/LevelScheduler.cpp", "#include <level/LevelScheduler.h>", "level/LevelScheduler.h"},
        {"level/LevelScheduler.cpp", "  #  include \"LevelScheduler.h\"", "level/LevelScheduler.h"},
        {"level/LevelScheduler.cpp", "#include \"../characters/Hero.h\"", "characters/Hero.h"},
        {"level/LevelScheduler.cpp", "#include \"level/../characters/./Hero.h\"", "characters/Hero.h"},
        {"level/LevelScheduler.cpp", "#include <vector>", ""},
        {"level/LevelScheduler.cpp", "#include \"../../outside.h\"", ""},
        {"level/LevelScheduler.cpp", "// #include \"characters/Hero.h\"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(IncludedFile(c.file, c.line), c.names) << c.line;
}

namespace {

// The folder an include's file counts for among the game's wings: its top folder, or app/shell, level/clock
// or minigames/core, which count as folders of their own.
std::string CountedFolder(const std::string& path) {
    for (const char* own : {"app/shell", "level/clock", "minigames/core"})
        if (Under(path, own)) return own;
    const std::string top = path.substr(0, path.find('/'));
    static const std::set<std::string> game{"framework", "app",   "characters", "stations", "level", "hud",
                                            "minigames", "story", "meta",       "services", "tools"};
    return game.count(top) ? top : "";
}

// "pair <a> <b> : <why>" lines of Layers.txt: folders that may still include each other both ways.
std::map<std::string, std::string> ReadAllowedPairs() {
    std::map<std::string, std::string> pairs;
    for (const checks::LayersLine& line : checks::LayersLines("pair")) {
        EXPECT_TRUE(line.HasReason()) << "a pair needs its reason: " << line.text;
        if (line.words.size() < 3) continue;
        const std::string& a = line.words[1];
        const std::string& b = line.words[2];
        pairs[std::min(a, b) + " " + std::max(a, b)] = line.text;
    }
    return pairs;
}

}  // namespace

// Folders of the game that include each other both ways: each is named in Layers.txt with its reason, and the
// count is printed so that its trend shows in the test log.
TEST(Layers, BothWayIncludePairsAreNamed) {
    std::map<std::pair<std::string, std::string>, int> lines;
    for (const std::string& file : Sources()) {
        const std::string from = CountedFolder(file);
        if (from.empty()) continue;
        for (const Include& include : IncludesOf(file)) {
            const std::string to = CountedFolder(include.path);
            if (!to.empty() && to != from) ++lines[{from, to}];
        }
    }
    std::set<std::string> both;
    std::string listing;
    for (const auto& [pair, count] : lines) {
        if (pair.first > pair.second) continue;
        const auto back = lines.find({pair.second, pair.first});
        if (back == lines.end()) continue;
        both.insert(pair.first + " " + pair.second);
        listing += "\n  " + pair.first + "/" + pair.second + " " + std::to_string(count) + "/" +
                   std::to_string(back->second);
    }
    std::cout << "both-way include pairs among the game's folders: " << both.size() << listing << "\n";
    const std::map<std::string, std::string> allowed = ReadAllowedPairs();
    for (const std::string& pair : both)
        EXPECT_TRUE(allowed.count(pair)) << pair << " include each other both ways; cut the cycle or name it "
                                         << "in tests/checks/Layers.txt with its reason";
    for (const auto& [pair, line] : allowed)
        EXPECT_TRUE(both.count(pair)) << "no longer both ways, remove it from Layers.txt: " << line;
}
