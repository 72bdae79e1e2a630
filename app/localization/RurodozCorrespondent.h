#pragma once
#include <string>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class FieldVisitor;
class Sprite;
}  // namespace engine

namespace ZEVPhone {

// A correspondent of the phone's chat app: who writes, with the picture shown beside the messages.
class RurodozCorrespondent : public engine::Asset {
public:
    ENGINE_TYPE(RurodozCorrespondent, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // The correspondents, stored by number; the value names also form stored keys.
    enum class RurodozCorrespondentName : int {
        Vinna = 0,
        MissaHanna = 1,
        PrinceCharm = 2,
        Charley = 3,
        Donald = 4,
        Rezizev = 5,
        Sandra = 6,
        Pandora = 7,
        Jennifer = 8,
        Abigail = 9
    };

    RurodozCorrespondentName Name = RurodozCorrespondentName::Vinna;
    engine::Sprite* AvatarSprite = nullptr;
    // A localization key.
    std::string statusText;
};

// The value's name ("Vinna" ... "Abigail"); "Unknown" for a number outside the list.
const char* CorrespondentNameText(RurodozCorrespondent::RurodozCorrespondentName name);
// The correspondent's localized display name; empty for none.
std::string LocalizedName(const RurodozCorrespondent* correspondent);

}  // namespace ZEVPhone
