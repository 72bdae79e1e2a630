/*
 * Gives a correspondent a fixed value name, read from a table by number, and a display name that
 * Localization looks up in the current language.
 */
#include "app/localization/RurodozCorrespondent.h"

#include "app/localization/Localization.h"
#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"

namespace ZEVPhone {

const char* CorrespondentNameText(RurodozCorrespondent::RurodozCorrespondentName name) {
    // The order must follow the enum's numbers, and a new value needs a new entry here and a
    // higher bound below: 4 gives "Donald", while 10 or -1 gives "Unknown".
    static constexpr const char* kNames[] = {"Vinna",   "MissaHanna", "PrinceCharm", "Charley",  "Donald",
                                             "Rezizev", "Sandra",     "Pandora",     "Jennifer", "Abigail"};
    const int index = static_cast<int>(name);
    return index >= 0 && index < 10 ? kNames[index] : "Unknown";
}

std::string LocalizedName(const RurodozCorrespondent* correspondent) {
    return correspondent ? KTN::Localization::LocalizeName(correspondent->Name) : std::string();
}

void RurodozCorrespondent::Describe(engine::FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("Name", Name);
    v.Field("AvatarSprite", AvatarSprite);
    v.Field("statusText", statusText);
}

}  // namespace ZEVPhone
