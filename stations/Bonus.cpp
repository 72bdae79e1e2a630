/*
 * Turns the From and To texts of a shop bonus into numbers and ratios, and lists its fields for a
 * visitor. Parse is the single reader of those texts: CheckContent uses it to report faults, while
 * Number falls back to 0 with an error line each time a ratio is asked for. Nothing is cached, so
 * changed texts take effect on the next call.
 */
#include "stations/Bonus.h"

#include <charconv>
#include <stdexcept>

#include "app/localization/Localization.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

void Bonus::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("bonusIconSmall", bonusIconSmall);
    visitor.Field("bonusIconBig", bonusIconBig);
    visitor.Field("Name", Name);
    visitor.Field("nameLocalKey", nameLocalKey);
    visitor.Field("From", From);
    visitor.Field("To", To);
}

template <class T>
void BonusWithValue<T>::Describe(engine::FieldVisitor& visitor) {
    Bonus::Describe(visitor);
    visitor.Field("bonusValue", bonusValue);
}
// Describe is defined here and not in the header, so each value type needs its own instantiation
// line.
template class BonusWithValue<float>;
template class BonusWithValue<int>;

std::string Bonus::LocalizedName() const {
    return KTN::Localization::Localize(nameLocalKey);
}

std::optional<float> Bonus::Parse(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != '%') digits += c;
    const size_t start = digits.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    const size_t end = digits.find_last_not_of(' ');
    const char* first = digits.data() + start;
    const char* last = digits.data() + end + 1;
    // std::from_chars takes no leading plus sign, so it is skipped: "+12.5 %" becomes "+12.5 ", is
    // trimmed to "+12.5" and read as 12.5.
    if (*first == '+') ++first;
    float value = 0.0f;
    const auto [stop, error] = std::from_chars(first, last, value);
    // Leftover characters reject the text, so "12abc" is no number rather than 12.
    if (error != std::errc() || stop != last) return std::nullopt;
    return value;
}

float Bonus::Number(const std::string& text, const char* field) const {
    if (std::optional<float> value = Parse(text)) return *value;
    engine::Debug::LogError("Bonus '" + GetName() + "': " + field + " '" + text + "' is not a number");
    return 0.0f;
}

bool Bonus::CheckContent() const {
    bool sound = true;
    for (const auto& [text, field] : {std::pair{&From, "From"}, std::pair{&To, "To"}}) {
        if (Parse(*text)) continue;
        engine::Debug::LogError("Bonus '" + GetName() + "': " + field + " '" + *text + "' is not a number");
        sound = false;
    }
    return sound;
}

float Bonus::CurrentVal() const {
    return Number(From, "From") / Number(To, "To");
}

float Bonus::IncreaseVal() const {
    return Number(To, "To") / Number(From, "From");
}

float Bonus::MaxVal() const {
    return Number(To, "To");
}

void Bonus::InstantiateStationParameters(Station* station) {
    // The null test comes first, so InstantiateParameters runs only on a real station; the call in
    // the condition is what makes the copy.
    if (station == nullptr || station->InstantiateParameters() == nullptr)
        throw std::runtime_error("Station '" + (station ? station->name() : std::string("null")) +
                                 "' has no StationParameters to instantiate!");
}
