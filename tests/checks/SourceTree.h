#pragma once
// The tree's sources as the checks read them: as text, with no compiler involved.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace checks {

// The root of the source tree (the fixtures folder of tests/ names it).
inline const std::filesystem::path& SourceRoot() {
    static const std::filesystem::path root =
        (std::filesystem::path(TEST_FIXTURE_DIR) / ".." / "..").lexically_normal();
    return root;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every .h and .cpp of the tree's source folders, as paths relative to its root, sorted; the fixtures
// folders and build folders left out.
inline const std::vector<std::string>& Sources() {
    static const std::vector<std::string> sources = [] {
        namespace fs = std::filesystem;
        static const char* const folders[] = {
            "engine", "framework", "app",      "characters", "stations", "level", "hud",   "minigames",
            "story",  "meta",      "services", "tools",      "apps",     "tests", "bench", "fuzz"};
        std::vector<std::string> found;
        for (const char* folder : folders) {
            const fs::path root = SourceRoot() / folder;
            if (!fs::is_directory(root)) continue;
            for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
                 ++it) {
                if (it->is_directory() && it->path().filename() == "fixtures") {
                    it.disable_recursion_pending();
                    continue;
                }
                const std::string ext = it->path().extension().string();
                if (it->is_regular_file() && (ext == ".h" || ext == ".cpp"))
                    found.push_back(fs::relative(it->path(), SourceRoot()).generic_string());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }();
    return sources;
}

// The text with comments, preprocessor lines and the contents of string and character literals (raw ones
// too) blanked; line breaks kept, so line numbers hold. A quote after a digit is a digit separator.
inline std::string CodeOnly(const std::string& text) {
    std::string out = text;
    const size_t n = text.size();
    auto blank = [&](size_t from, size_t to) {
        for (size_t i = from; i < to && i < n; ++i)
            if (out[i] != '\n') out[i] = ' ';
    };
    auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    auto lineEnd = [&](size_t from) {
        const size_t end = text.find('\n', from);
        return end == std::string::npos ? n : end;
    };
    bool lineStart = true;
    size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
        } else if (c == ' ' || c == '\t') {
            ++i;
        } else if (lineStart && c == '#') {
            blank(i, lineEnd(i));
            i = lineEnd(i);
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            blank(i, lineEnd(i));
            i = lineEnd(i);
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? n : end + 2;
            blank(i, stop);
            i = stop;
            lineStart = false;
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' &&
                   (i == 0 || !identifier(text[i - 1]) ||
                    std::string("8uUL").find(text[i - 1]) != std::string::npos)) {
            const size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t end = text.find(close, open);
            const size_t stop = end == std::string::npos ? n : end + close.size();
            blank(i + 2, stop - 1);
            i = stop;
            lineStart = false;
        } else if (c == '"' ||
                   (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            size_t j = i + 1;
            while (j < n && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
            lineStart = false;
        } else {
            ++i;
            lineStart = false;
        }
    }
    return out;
}

inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// A line of tests/checks/Layers.txt: its words and its text.
struct LayersLine {
    std::vector<std::string> words;
    std::string text;
    // "<kind> <a> <b> : <why>": two names, then the reason.
    bool HasReason() const { return words.size() > 4 && words[3] == ":"; }
};

// The lines of tests/checks/Layers.txt whose first word is `kind` and that name at least one more word.
inline std::vector<LayersLine> LayersLines(const std::string& kind) {
    std::vector<LayersLine> found;
    std::istringstream lines(ReadText(SourceRoot() / "tests" / "checks" / "Layers.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> words = Words(line);
        if (words.size() >= 2 && words[0] == kind) found.push_back({std::move(words), line});
    }
    return found;
}

}  // namespace checks
