/*
 * Holds what the upgrade effects share: their serialized fields, the numbers read from the From
 * and To texts, and the check that a station has parameters to change. CurrentVal, IncreaseVal and
 * MaxVal parse the texts anew on each call through Number, which logs bad text and yields 0.
 */
#include "meta/shop/Bonus.h"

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
// The template's Describe is defined in this source file, so another value type needs its own
// instantiation here.
template class BonusWithValue<float>;
template class BonusWithValue<int>;

std::string Bonus::LocalizedName() const {
    return KTN::Localization::Localize(nameLocalKey);
}

// Drops percent signs and outer spaces, then accepts the text only if the whole rest is a number:
// " +25%" gives 25, while "12 s" is logged and gives 0.
float Bonus::Number(const std::string& text, const char* field) const {
    std::string digits;
    for (char c : text)
        if (c != '%') digits += c;
    const size_t start = digits.find_first_not_of(' ');
    const size_t end = digits.find_last_not_of(' ');
    float value = 0.0f;
    if (start != std::string::npos) {
        const char* first = digits.data() + start;
        const char* last = digits.data() + end + 1;
        // std::from_chars does not accept a leading plus sign.
        if (*first == '+') ++first;
        const auto [stop, error] = std::from_chars(first, last, value);
        if (error == std::errc() && stop == last) return value;
    }
    engine::Debug::LogError("Bonus '" + GetName() + "': " + field + " '" + text + "' is not a number");
    return 0.0f;
}

// From "10" and To "20" give 0.5 here and 2 in IncreaseVal. The division is in floats, so a zero
// divisor yields infinity or NaN and does not trap.
float Bonus::CurrentVal() const {
    return Number(From, "From") / Number(To, "To");
}

float Bonus::IncreaseVal() const {
    return Number(To, "To") / Number(From, "From");
}

float Bonus::MaxVal() const {
    return Number(To, "To");
}

// Callers use station->parameters right after this without a check, relying on the exception for a
// null station or missing parameters.
void Bonus::InstantiateStationParameters(Station* station) {
    if (station == nullptr || station->InstantiateParameters() == nullptr)
        throw std::runtime_error("Station '" + (station ? station->name() : std::string("null")) +
                                 "' has no StationParameters to instantiate!");
}
