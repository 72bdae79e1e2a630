/*
 * Reads the typed numbers of the balancing screen, makes the random draws based on them and lays
 * out its rows. The table and range components parse their fields anew at each draw, so edits
 * count at once. A field that cannot be read throws NumberFormatError, which passes through the
 * draw to the caller; a table in which no entry wins yields 0 instead.
 */
#include "tools/balancing/GeneratorInputs.h"
#if GAME_DEVELOPMENT
#include <charconv>

#include "engine/FieldVisitor.h"
#include "engine/InputField.h"
#include "engine/Layout.h"
#include "engine/LogCheck.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Balancing {

int ParseWholeNumber(const engine::InputField* field, std::string_view what) {
    if (field == nullptr) throw NumberFormatError(std::string(what) + " has no input field");
    std::string_view text = field->text();
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects leftovers: "12a" and "3.5" stop early and fail, while " 12 " was
    // trimmed and gives 12. A number too large for int fails through `error`.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw NumberFormatError(std::string(what) + " is not a whole number: '" + field->text() + "'");
    return value;
}

// With weights 30 and 50 the marks are 0.7 and 0.2: a draw of 0.8 picks entry 0, 0.4 picks entry
// 1, and 0.1 picks none. Weights totalling over 100 starve the end of the list: after 60 and 60
// the mark is below zero, so a third entry cannot win.
int WeightedIndex(const std::vector<int>& percents) {
    const float draw = engine::Random::Current().Float(0.0f, 1.0f);
    float mark = 1.0f;
    for (size_t i = 0; i < percents.size(); ++i) {
        mark -= static_cast<float>(percents[i]) / 100.0f;
        if (draw > mark) return static_cast<int>(i);
    }
    return -1;
}

void PlaceRow(engine::RectTransform* rect, engine::Transform* container) {
    if (rect == nullptr) return;
    engine::Transform* transform = rect->GetTransform();
    transform->SetParent(container, false);
    transform->localScale = glm::vec3(1.0f);
}

// Counts one grid row per item, so it fits a single column: cell height 40, spacing 10 and three
// rows give 150. Without a grid the height becomes 0.
void ResizeContainer(engine::RectTransform* container, size_t rows) {
    if (container == nullptr) return;
    const auto* grid = container->GetSceneObject()->GetComponent<engine::GridLayout>();
    const float row = grid ? grid->cellSize.y + grid->spacing.y : 0.0f;
    container->sizeDelta.y = row * static_cast<float>(rows);
}

}  // namespace Balancing

void InputInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Input", Input);
    visitor.Field("Value", Value);
}

void SmcGeneratorPanel::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("smcInputs", smcInputs, 1024);
}

// All weights are parsed before the draw, so one bad field throws even if an earlier entry would
// have won. Weights are numbered from 1 in the message.
int SmcGeneratorPanel::GetRandomValue() const {
    std::vector<int> percents;
    percents.reserve(smcInputs.size());
    for (size_t i = 0; i < smcInputs.size(); ++i)
        percents.push_back(Balancing::ParseWholeNumber(
            smcInputs[i].Input, GetSceneObject()->GetName() + " weight " + std::to_string(i + 1)));
    const int index = Balancing::WeightedIndex(percents);
    ENGINE_FAIL_IF_V(index < 0, 0, "Can't find smc value.");
    return smcInputs[static_cast<size_t>(index)].Value;
}

void FromToInputGenerator::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("from", from);
    visitor.Field("to", to);
}

int FromToInputGenerator::GetValue() const {
    const std::string& name = GetSceneObject()->GetName();
    const int low = Balancing::ParseWholeNumber(from, name + " from");
    const int high = Balancing::ParseWholeNumber(to, name + " to");
    return engine::Random::Current().Int(low, high);
}

#endif
