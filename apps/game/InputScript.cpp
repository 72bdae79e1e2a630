/*
 * Reads a script's text into a list of checked steps. Load fetches the file and hands its text to
 * Parse, which lets ParseLine fill one step per line. ParseLine branches on the first word, then
 * on the action word, and reads the rest as that action needs it. Faults travel back as text: an
 * empty string is success, anything else is the reason, which Parse logs with the line's number.
 * NearestNames supplies the suggestions for an unknown key name.
 */
#include "InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/FileRead.h"
#include "engine/Input.h"
#include "engine/KeyNames.h"
#include "engine/Log.h"
#include "engine/SoftwareRasterizer.h"

namespace {

// A written script is a few hundred short lines, a window's recording up to a line a frame; anything far
// larger is not one.
constexpr size_t kMaxBytes = 16u << 20;
// The largest screen side a script may ask for: the largest picture drawn.
constexpr long long kMaxSide = engine::SoftwareRasterizer::kMaxSide;

// The whole word must be the number: "12" gives 12, while "12ms", "-1", an empty word and one too
// large for a long long all fail. The value may have been changed even then, so use it only on
// true.
bool ReadNumber(const std::string& word, long long& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 0;
}

// Like ReadNumber it takes the whole word or fails, but a minus sign and a fraction are fine here.
bool ReadFloat(const std::string& word, float& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The rest of the line after the words read so far, trimmed: an object path may hold blanks.
std::string Rest(std::istringstream& in) {
    // The stream stands right behind the last word read, so this takes the remainder of the line,
    // blanks inside it included. The '\r' in the second set keeps a CRLF line ending out of a
    // name.
    std::string rest;
    std::getline(in, rest);
    const auto first = rest.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = rest.find_last_not_of(" \t\r");
    return rest.substr(first, last - first + 1);
}

// The edit distance of two names, case kept: how far a misspelt name is from a real one.
size_t Distance(std::string_view a, std::string_view b) {
    // One row serves for the whole table: after round i, row[j] is the distance from the first i
    // characters of a to the first j of b. `diagonal` saves the previous round's row[j - 1], which
    // is overwritten before it is needed. "Spce" to "Space" gives 1, for the one inserted letter.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Declared ahead because ParseOnPrinted and ParseLine call each other.
std::string ParseLine(const std::string& text, InputStep& step);

// `on "<text>" <action>`: the quoted start of a printed line, then the action as any step takes it.
std::string ParseOnPrinted(const std::string& text, InputStep& step) {
    // ParseLine has seen that the first word is "on", so the first "on" found is that word.
    // Nothing but blanks may stand between it and the opening quote.
    const size_t open = text.find('"');
    if (open == std::string::npos || text.find_first_not_of(" \t", text.find("on") + 2) != open)
        return "'on' needs a quoted text, then an action";
    // There is no escape for a quote: the text ends at the next one and cannot contain any.
    const size_t close = text.find('"', open + 1);
    if (close == std::string::npos) return "the quoted text after 'on' is not terminated";
    if (close == open + 1) return "the quoted text after 'on' is empty";
    const std::string reason = ParseLine("after 0 " + text.substr(close + 1), step);
    if (!reason.empty()) return reason;
    step.when = InputStep::When::OnPrinted;
    step.at = 0;
    step.printed = text.substr(open + 1, close - open - 1);
    return {};
}

// Fills the step from one line; the reason it cannot, else empty.
std::string ParseLine(const std::string& text, InputStep& step) {
    // Every branch below reads on from this one stream, so the order of reads matters. A step may
    // be half filled when a reason comes back; Parse then drops it.
    std::istringstream in(text);
    std::string when, at, action;
    in >> when;
    if (when == "on") return ParseOnPrinted(text, step);
    in >> at >> action;
    if (when == "frame")
        step.when = InputStep::When::Frame;
    else if (when == "at")
        step.when = InputStep::When::LevelTime;
    else if (when == "after")
        step.when = InputStep::When::AfterPrevious;
    else
        return fmt::format("'{}' is neither 'frame', 'at', 'after' nor 'on'", when);
    // A line that ends early leaves `at` empty, which is refused here as well.
    if (!ReadNumber(at, step.at)) return fmt::format("'{}' is not a whole number of 0 or more", at);
    if (step.when == InputStep::When::Frame && step.at > InputScript::kMaxFrame)
        return fmt::format("frame {} is past the last a script may name, {}", at, InputScript::kMaxFrame);
    // The actions naming a key or a point, and a window's recording's raw presses and releases.
    static constexpr std::pair<std::string_view, InputStep::Action> kNamed[] = {
        {"start", InputStep::Action::StartLevel},
        {"tap", InputStep::Action::TapObject},
        {"key", InputStep::Action::Key},
        {"key-down", InputStep::Action::KeyDown},
        {"key-up", InputStep::Action::KeyUp}};
    static constexpr std::pair<std::string_view, InputStep::Action> kPoints[] = {
        {"tap-at", InputStep::Action::TapScreen},
        {"press-at", InputStep::Action::PointerDown},
        {"move-to", InputStep::Action::PointerMove},
        {"release-at", InputStep::Action::PointerUp}};
    // Whole words are compared, so "tap" does not catch "tap-at". The target is all the rest of
    // the line. Only key names are checked here; level and object names are taken as written.
    for (const auto& [name, kind] : kNamed) {
        if (action != name) continue;
        step.action = kind;
        step.target = Rest(in);
        if (step.target.empty()) return fmt::format("'{}' needs a name", action);
        if (kind != InputStep::Action::StartLevel && kind != InputStep::Action::TapObject &&
            !engine::Input::IsKeyName(step.target))
            return fmt::format("'{}' is not a key name; the nearest: {}", step.target,
                               NearestNames(step.target, engine::KeyNames()));
        return {};
    }
    for (const auto& [name, kind] : kPoints) {
        if (action != name) continue;
        step.action = kind;
        std::string x, y;
        in >> x >> y;
        // Anything left after the last number is a fault too: "tap-at 10 20 30" is refused, not
        // cut short.
        if (!ReadFloat(x, step.screen.x) || !ReadFloat(y, step.screen.y) || !Rest(in).empty())
            return fmt::format("'{}' needs two numbers, x and y", action);
        return {};
    }
    if (action == "drag-at") {
        step.action = InputStep::Action::DragScreen;
        std::string x1, y1, x2, y2, ms;
        in >> x1 >> y1 >> x2 >> y2 >> ms;
        if (!ReadFloat(x1, step.screen.x) || !ReadFloat(y1, step.screen.y) || !ReadFloat(x2, step.to.x) ||
            !ReadFloat(y2, step.to.y) || !ReadNumber(ms, step.durationMs) || !Rest(in).empty())
            return "'drag-at' needs four numbers, x1 y1 x2 y2, and a whole number of milliseconds";
        return {};
    }
    if (action == "drag") {
        step.action = InputStep::Action::DragObject;
        std::vector<std::string> words;
        // An object path may hold blanks, so the numbers are counted from the end. "drag Lobby/Big
        // Bag 40 0 500" gives five words: the last three are the move (40, 0) and 500 ms, the
        // first two join to "Lobby/Big Bag".
        for (std::string word; in >> word;) words.push_back(word);
        const auto fault = "'drag' needs an object, two numbers dx dy, and a whole number of milliseconds";
        // Four words are a name of at least one word and the three numbers; this also keeps n - 3
        // from wrapping below zero.
        if (words.size() < 4) return fault;
        const size_t n = words.size();
        if (!ReadFloat(words[n - 3], step.to.x) || !ReadFloat(words[n - 2], step.to.y) ||
            !ReadNumber(words[n - 1], step.durationMs))
            return fault;
        for (size_t i = 0; i + 3 < n; ++i) step.target += (i ? " " : "") + words[i];
        return {};
    }
    if (action == "frame-time") {
        step.action = InputStep::Action::FrameTime;
        std::string seconds;
        in >> seconds;
        // The limits are written as negated comparisons so that "nan", which from_chars reads as a
        // float, is refused: it compares false with everything.
        if (!ReadFloat(seconds, step.seconds) || !(step.seconds >= InputScript::kShortestFrame) ||
            !(step.seconds <= InputScript::kLongestFrame) || !Rest(in).empty())
            return "'frame-time' needs a number of seconds from 0.001 to 0.333";
        return {};
    }
    if (action == "screen") {
        step.action = InputStep::Action::ScreenSize;
        long long width = 0, height = 0;
        std::string w, h;
        in >> w >> h;
        // Read as whole numbers and checked against the range before they become floats, so
        // "800.5" and 0 are both refused.
        if (!ReadNumber(w, width) || !ReadNumber(h, height) || width < 1 || height < 1 || width > kMaxSide ||
            height > kMaxSide || !Rest(in).empty())
            return fmt::format("'screen' needs a width and a height of 1 to {} pixels", kMaxSide);
        step.screen = {static_cast<float>(width), static_cast<float>(height)};
        return {};
    }
    if (action == "quit") {
        step.action = InputStep::Action::Quit;
        if (!Rest(in).empty()) return "'quit' takes nothing after it";
        return {};
    }
    // A line without any action word ends here too, with an empty name in the message.
    return fmt::format(
        "'{}' is not an action (start, tap, tap-at, drag, drag-at, key, frame-time, screen, quit, "
        "press-at, move-to, release-at, key-down, key-up)",
        action);
}

}  // namespace

std::string NearestNames(const std::string& wanted, const std::vector<std::string>& names) {
    constexpr size_t kCompared = 256;
    const std::string_view compared = std::string_view(wanted).substr(0, kCompared);
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // A name the wanted text begins ("Esc" for "Escape") comes before any other.
    const auto begun = [&](const std::string& name) {
        // An empty text would begin every name, so it is ruled out. The length check keeps
        // std::equal from reading past a shorter name.
        return !compared.empty() && name.size() >= compared.size() &&
               std::equal(compared.begin(), compared.end(), name.begin(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    };
    // The key sorts false before true, so names that begin with the wanted text lead, and distance
    // decides within each group. For "Esc", both "Escape" and "Tab" are 3 edits away, yet "Escape"
    // comes first. The pointers refer into `names`, which outlives the list.
    std::vector<std::pair<std::pair<bool, size_t>, const std::string*>> ranked;
    ranked.reserve(names.size());
    for (const std::string& name : names)
        ranked.push_back(
            {{!begun(name), Distance(compared, std::string_view(name).substr(0, kCompared))}, &name});
    // Compares the keys alone, never the pointers; the stable sort then leaves ties in the order
    // of `names`.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (ranked.size() > 10) ranked.resize(10);
    std::string text;
    for (const auto& [distance, name] : ranked) text += (text.empty() ? "" : ", ") + *name;
    return text.empty() ? "none" : text;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file) {
    const engine::FileText text = engine::ReadFile(file, kMaxBytes);
    if (text.status == engine::FileText::Status::Missing) {
        engine::Debug::LogError(fmt::format("No input script at {}", file.string()));
        return std::nullopt;
    }
    if (!text) {
        engine::Debug::LogError(
            fmt::format("The input script {} cannot be read: it {}", file.string(), text.reason));
        return std::nullopt;
    }
    return Parse(text.text, file.string());
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& where) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    // One bad line refuses the whole script, but reading goes on so that a single run reports
    // every faulty line.
    bool ok = true;
    // Skipped lines are counted as well, so the number matches the one an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        InputStep step;
        step.line = number;
        const std::string reason = ParseLine(line, step);
        if (!reason.empty()) {
            engine::Debug::LogError(fmt::format("The input script {}, line {}: {}", where, number, reason));
            ok = false;
            continue;
        }
        script.steps.push_back(std::move(step));
    }
    if (!ok) return std::nullopt;
    // A text with no steps gives an empty script, which is not a failure.
    return script;
}
