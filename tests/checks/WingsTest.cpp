// The wing libraries as the build made them: their order and links (the build's graph, <build>/wings.txt,
// written by cmake/Wings.cmake) against the order tests/checks/Layers.txt states, and the symbols their
// object files need against the symbols the libraries they link define.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checks/SourceTree.h"

namespace fs = std::filesystem;

namespace {

struct Wing {
    std::string name;
    std::string archive;
    std::vector<std::string> folders;
    std::vector<std::string> links;
};

// The build's graph: "wing <name> <archive> | <folder>... | <link>..." and "platform <name> <archive>".
struct Graph {
    std::vector<Wing> wings;
    std::vector<Wing> platform;
};

Graph ReadGraph(const std::string& text) {
    Graph graph;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = checks::Words(line);
        if (words.size() < 3) continue;
        Wing wing{words[1], words[2], {}, {}};
        int part = 0;
        for (size_t i = 3; i < words.size(); ++i) {
            if (words[i] == "|") {
                ++part;
                continue;
            }
            (part == 1 ? wing.folders : wing.links).push_back(words[i]);
        }
        (words[0] == "platform" ? graph.platform : graph.wings).push_back(wing);
    }
    return graph;
}

// The order Layers.txt states: "wing <name>" lines, lowest first; "wing <name> : <why>" gives the reason a
// library holds several folders.
struct StatedOrder {
    std::vector<std::string> names;
    std::map<std::string, std::string> why;
};

StatedOrder ReadStatedOrder() {
    StatedOrder order;
    for (const checks::LayersLine& line : checks::LayersLines("wing")) {
        order.names.push_back(line.words[1]);
        const size_t colon = line.text.find(" : ");
        if (colon != std::string::npos) order.why[line.words[1]] = line.text.substr(colon + 3);
    }
    return order;
}

// Each link that breaks the stated order, and each wing the two lists do not share.
std::vector<std::string> OrderViolations(const Graph& graph, const StatedOrder& order) {
    std::vector<std::string> violations;
    std::map<std::string, size_t> rank;
    for (size_t i = 0; i < order.names.size(); ++i) rank[order.names[i]] = i;
    std::set<std::string> built;
    for (const Wing& wing : graph.wings) {
        built.insert(wing.name);
        if (!rank.count(wing.name)) {
            violations.push_back("wing " + wing.name + " is built but not in tests/checks/Layers.txt");
            continue;
        }
        if (wing.folders.size() > 1 && !order.why.count(wing.name))
            violations.push_back("wing " + wing.name + " holds " + std::to_string(wing.folders.size()) +
                                 " folders; Layers.txt must say why they are one library");
        for (const std::string& link : wing.links) {
            if (!rank.count(link)) continue;  // the engine or a system library
            if (rank[link] >= rank[wing.name])
                violations.push_back("wing " + wing.name + " links " + link + ", which is not below it");
        }
    }
    for (const std::string& name : order.names)
        if (!built.count(name))
            violations.push_back("Layers.txt names wing " + name + ", which is not built");
    return violations;
}

// A cycle among the links, as "a -> b -> a", or empty.
std::string CycleOf(const Graph& graph) {
    std::map<std::string, std::vector<std::string>> links;
    for (const Wing& wing : graph.wings) links[wing.name] = wing.links;
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::string found;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        state[name] = 1;
        path.push_back(name);
        for (const std::string& next : links[name]) {
            if (!found.empty() || !links.count(next)) continue;
            if (state[next] == 1) {
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    found += *it + " -> ";
                found += next;
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[name] = 2;
    };
    for (const Wing& wing : graph.wings)
        if (state[wing.name] == 0 && found.empty()) visit(wing.name);
    return found;
}

std::string Demangled(const std::string& symbol) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? text.get() : symbol;
}

struct Symbols {
    std::set<std::string> defined;    // global definitions, strong or weak
    std::set<std::string> undefined;  // needed from elsewhere
    bool read = false;                // nm listed the whole archive
};

// The global symbols of an archive, from nm's portable listing ("member: name type value size"). A listing
// cut short (nm failed or was killed on a loaded machine) is read again, since half a listing would show
// symbols as crossing that do not.
Symbols SymbolsOf(const std::string& archive) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        Symbols symbols;
        const std::string command = "nm -P -A --no-sort '" + archive + "' 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) continue;
        std::string line;
        char buffer[4096];
        while (fgets(buffer, sizeof buffer, pipe)) {
            line += buffer;
            if (line.empty() || line.back() != '\n') continue;
            std::istringstream in(line);
            std::string member, name, type;
            in >> member >> name >> type;
            line.clear();
            if (type.size() != 1) continue;
            const char t = type[0];
            if (t == 'U')
                symbols.undefined.insert(name);
            else if (std::string("TDBRWVuiC").find(t) != std::string::npos)
                symbols.defined.insert(name);
        }
        symbols.read = pclose(pipe) == 0;
        if (symbols.read) return symbols;
    }
    ADD_FAILURE() << "nm could not list " << archive;
    return {};
}

// "allow-symbol <wing> <name> : <why>" lines of Layers.txt: a symbol whose demangled name begins with <name>
// that <wing> may take from a wing it does not link.
std::vector<std::pair<std::string, std::string>> ReadAllowedSymbols() {
    std::vector<std::pair<std::string, std::string>> allowed;
    for (const checks::LayersLine& line : checks::LayersLines("allow-symbol")) {
        EXPECT_TRUE(line.HasReason()) << "a crossing needs its reason: " << line.text;
        if (line.words.size() >= 3) allowed.emplace_back(line.words[1], line.words[2]);
    }
    return allowed;
}

// Each symbol a wing's objects need that a wing outside what it links defines: a call or a reference the
// build file does not allow.
// `of` holds each wing's symbols; `platform` what the platform libraries define.
std::vector<std::string> LinkViolations(const Graph& graph, const std::map<std::string, Symbols>& of,
                                        const std::set<std::string>& platform,
                                        const std::vector<std::pair<std::string, std::string>>& allowed) {
    static const Symbols none;
    auto symbolsOf = [&](const std::string& wing) -> const Symbols& {
        const auto it = of.find(wing);
        return it == of.end() ? none : it->second;
    };
    std::map<std::string, std::vector<std::string>> links;
    for (const Wing& wing : graph.wings) links[wing.name] = wing.links;
    std::vector<std::string> violations;
    for (const Wing& wing : graph.wings) {
        std::set<std::string> reach;
        std::vector<std::string> pending{wing.name};
        while (!pending.empty()) {
            const std::string name = pending.back();
            pending.pop_back();
            if (!reach.insert(name).second) continue;
            for (const std::string& next : links[name])
                if (links.count(next)) pending.push_back(next);
        }
        const Symbols& own = symbolsOf(wing.name);
        for (const std::string& symbol : own.undefined) {
            if (own.defined.count(symbol) || platform.count(symbol)) continue;
            bool reachable = false;
            std::string elsewhere;
            for (const Wing& other : graph.wings) {
                if (!symbolsOf(other.name).defined.count(symbol)) continue;
                if (reach.count(other.name))
                    reachable = true;
                else if (elsewhere.empty())
                    elsewhere = other.name;
            }
            if (reachable || elsewhere.empty()) continue;
            const std::string name = Demangled(symbol);
            const bool listed = std::any_of(allowed.begin(), allowed.end(), [&](const auto& entry) {
                return entry.first == wing.name && name.compare(0, entry.second.size(), entry.second) == 0;
            });
            if (!listed) violations.push_back(wing.name + " needs " + name + ", defined in " + elsewhere);
        }
    }
    return violations;
}

std::string Lines(const std::vector<std::string>& lines, size_t most = 40) {
    std::string text;
    for (size_t i = 0; i < lines.size() && i < most; ++i) text += "\n  " + lines[i];
    if (lines.size() > most) text += "\n  ... and " + std::to_string(lines.size() - most) + " more";
    return text;
}

const Graph& BuiltGraph() {
    static const Graph graph = ReadGraph(checks::ReadText(WINGS_FILE));
    return graph;
}

}  // namespace

TEST(Wings, TheBuildsLibrariesFollowTheStatedOrderWithoutACycle) {
    const Graph& graph = BuiltGraph();
    ASSERT_FALSE(graph.wings.empty()) << "no wings in " << WINGS_FILE;
    EXPECT_EQ(CycleOf(graph), "");
    const std::vector<std::string> violations = OrderViolations(graph, ReadStatedOrder());
    EXPECT_TRUE(violations.empty()) << violations.size()
                                    << " links break tests/checks/Layers.txt:" << Lines(violations);
    std::cout << "wing libraries: " << graph.wings.size() << "\n";
}

TEST(Wings, EverySymbolAWingNeedsComesFromWhatItLinks) {
    const Graph& graph = BuiltGraph();
    std::map<std::string, Symbols> of;
    for (const Wing& wing : graph.wings) of[wing.name] = SymbolsOf(wing.archive);
    std::set<std::string> platform;
    for (const Wing& lib : graph.platform) {
        const Symbols symbols = SymbolsOf(lib.archive);
        platform.insert(symbols.defined.begin(), symbols.defined.end());
    }
    const std::vector<std::string> violations = LinkViolations(graph, of, platform, ReadAllowedSymbols());
    EXPECT_TRUE(violations.empty()) << violations.size()
                                    << " symbols cross the wings' links:" << Lines(violations);
}

// The checks themselves, on a small graph: an upward link, a cycle and an unexplained library of folders.
TEST(Wings, OrderAndCyclesAreToldOnASmallGraph) {
    const Graph graph = ReadGraph(
        "platform engine /x/libengine.a\n"
        "wing low /x/liblow.a | low | engine\n"
        "wing mid /x/libmid.a | mid other | low top\n"
        "wing top /x/libtop.a | top | mid\n");
    StatedOrder order;
    order.names = {"low", "mid", "top"};
    const std::vector<std::string> violations = OrderViolations(graph, order);
    EXPECT_EQ(violations, (std::vector<std::string>{
                              "wing mid holds 2 folders; Layers.txt must say why they are one library",
                              "wing mid links top, which is not below it"}));
    EXPECT_EQ(CycleOf(graph), "mid -> top -> mid");
    order.why["mid"] = "one domain";
    order.names = {"low", "mid"};
    EXPECT_EQ(OrderViolations(graph, order),
              (std::vector<std::string>{"wing top is built but not in tests/checks/Layers.txt"}));
}

// The symbol check on a small graph: what a wing links, reaches through its links, defines itself or takes
// from the platform is fine; a symbol only a wing it does not reach defines crosses, unless a line allows it.
TEST(Wings, ASymbolFromAWingNotLinkedIsTold) {
    const Graph graph = ReadGraph(
        "wing low /x/liblow.a | low | engine\n"
        "wing mid /x/libmid.a | mid | low\n"
        "wing top /x/libtop.a | top | mid\n"
        "wing side /x/libside.a | side | low\n");
    std::map<std::string, Symbols> of;
    of["low"].defined = {"_Z3lowv"};
    of["mid"].defined = {"_Z3midv", "_Z6sharedv"};
    of["side"].defined = {"_Z4sidev", "_Z6sharedv"};
    of["top"].undefined = {"_Z3lowv", "_Z3midv", "_Z6sharedv", "_Z6enginev", "_Z7nowherev"};
    of["side"].undefined = {"_Z3midv", "_Z3topv", "_Z3lowv"};
    of["top"].defined = {"_Z3topv"};
    const std::set<std::string> platform{"_Z6enginev"};
    EXPECT_EQ(
        LinkViolations(graph, of, platform, {}),
        (std::vector<std::string>{"side needs mid(), defined in mid", "side needs top(), defined in top"}));
    EXPECT_EQ(LinkViolations(graph, of, platform, {{"side", "top"}}),
              (std::vector<std::string>{"side needs mid(), defined in mid"}));
}
