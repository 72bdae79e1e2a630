/*
 * Describes the balloon settings to the field visitor and answers questions about pointers. A
 * pointer's offset is limited by one range and its sprite is chosen by a second, separate range;
 * neither method applies the other, so a caller that wants the sprite for a limited offset must
 * clamp first.
 */
#include "story/dialogues/BalloonParameters.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"
#include "level/objectives/ObjectiveBallon.h"
#include "stations/CompoundBalloon.h"
#include "stations/ServiceBalloon.h"
#include "stations/StationBalloon.h"
#include "stations/TrayHintBalloon.h"
#include "story/dialogues/DialogBalloon.h"
#include "story/dialogues/PhoneBalloon.h"

void BalloonParameters::BalloonPointer::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("centerSprite", centerSprite);
    visitor.Field("leftSprite", leftSprite);
    visitor.Field("rightSprite", rightSprite);
    visitor.Field("spriteHeight", spriteHeight);
}

void BalloonParameters::ExtraDialogBalloonDescription::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("name", name);
    // The key differs from the member's name because template is a reserved word in C++.
    visitor.Field("template", balloonTemplate);
}

void BalloonParameters::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("pointers", pointers);
    visitor.Field("maxWidth", maxWidth);
    visitor.Field("minMaxPointerOffset", minMaxPointerOffset);
    visitor.Field("minMaxCenterPointerOffset", minMaxCenterPointerOffset);
    visitor.Field("dialogBalloonTemplate", dialogBalloonTemplate);
    visitor.Field("serviceBalloonTemplate", serviceBalloonTemplate);
    visitor.Field("stationBalloonTemplate", stationBalloonTemplate);
    visitor.Field("objectiveBallonTemplate", objectiveBallonTemplate);
    visitor.Field("phoneBalloonSendTemplate", phoneBalloonSendTemplate);
    visitor.Field("phoneBalloonReceiveTemplate", phoneBalloonReceiveTemplate);
    visitor.Field("barBalloonTemplate", barBalloonTemplate);
    visitor.Field("extraDialogBalloons", extraDialogBalloons);
    visitor.Field("PostBalloon", PostBalloon);
    visitor.Field("TrayHintBalloon", TrayHintBalloon);
    visitor.Field("compoundBalloonTemplate", compoundBalloonTemplate);
    visitor.Field("barCompoundBalloonTemplate", barCompoundBalloonTemplate);
}

// Names keep the order of pointers, with empty and repeated ones included, so an index into this
// list is also an index into pointers.
std::vector<std::string> BalloonParameters::AllPointersName() const {
    std::vector<std::string> names;
    for (const BalloonPointer& pointer : pointers) names.push_back(pointer.name);
    return names;
}

std::vector<std::string> BalloonParameters::AllExtraBalloonsName() const {
    std::vector<std::string> names;
    for (const ExtraDialogBalloonDescription& extra : extraDialogBalloons) names.push_back(extra.name);
    return names;
}

float BalloonParameters::ClampPointerOffset(float offset) const {
    const float low = minMaxPointerOffset.rangeStart;
    // std::clamp needs a high bound no lower than the low one, which the max ensures. A range of
    // -50 to 50 turns 70 into 50; a reversed range of 10 to -5 becomes 10 to 10, so every offset
    // gives 10.
    return std::clamp(offset, low, std::max(low, minMaxPointerOffset.rangeEnd));
}

engine::Sprite* BalloonParameters::PointerSprite(const BalloonPointer& pointer, float offset) const {
    // Both bounds count as centre. With a range of -20 to 20, an offset of -30 gives the right
    // sprite, -20 and 20 the centre one, and 25 the left one. A sprite that was not set comes back
    // as null.
    if (offset < minMaxCenterPointerOffset.rangeStart) return pointer.rightSprite;
    if (offset > minMaxCenterPointerOffset.rangeEnd) return pointer.leftSprite;
    return pointer.centerSprite;
}
