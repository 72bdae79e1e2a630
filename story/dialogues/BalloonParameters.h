#pragma once
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"
#include "framework/MinMaxRange.h"

namespace engine {
class FieldVisitor;
class Sprite;
}  // namespace engine
class CompoundBalloon;
class DialogBalloon;
class ObjectiveBallon;
class PhoneBalloon;
class PostBalloon;
class ServiceBalloon;
class StationBalloon;
class TrayHintBalloon;

// The balloon settings asset at "Parameters/BalloonParameters": the templates of every balloon kind, the
// pointer (tail) styles of speech balloons and how far a pointer may move.
class BalloonParameters : public engine::Asset {
public:
    ENGINE_TYPE(BalloonParameters, engine::Asset)
    static constexpr const char* kResourcePath = "Parameters/BalloonParameters";
    static constexpr float kDefaultMaxWidth = 300.0f;

    // One pointer style: a sprite for the centre and one for each side, and the height that lifts the body.
    struct BalloonPointer {
        void Describe(engine::FieldVisitor& visitor);
        bool operator==(const BalloonPointer&) const = default;

        std::string name;
        engine::Sprite* centerSprite = nullptr;
        engine::Sprite* leftSprite = nullptr;
        engine::Sprite* rightSprite = nullptr;
        float spriteHeight = 0.0f;
    };
    // Another speech balloon template, chosen by index by the dialogue tracks.
    struct ExtraDialogBalloonDescription {
        void Describe(engine::FieldVisitor& visitor);

        std::string name;
        DialogBalloon* balloonTemplate = nullptr;
    };

    void Describe(engine::FieldVisitor& visitor) override;

    // The names of the pointers, and of the extra dialog balloons, in order.
    std::vector<std::string> AllPointersName() const;
    std::vector<std::string> AllExtraBalloonsName() const;
    // The offset clamped to minMaxPointerOffset.
    float ClampPointerOffset(float offset) const;
    // The pointer's sprite at an offset: the right one below minMaxCenterPointerOffset, the left one above
    // it, else the centre one.
    engine::Sprite* PointerSprite(const BalloonPointer& pointer, float offset) const;

    // The pointers balloons are shown with; an angry customer's post balloon uses the first.
    std::vector<BalloonPointer> pointers;
    // The width of a speech balloon's text fitter before it is fitted.
    float maxWidth = kDefaultMaxWidth;
    // The clamp of a pointer's offset, and the offsets that show the centre sprite.
    KTN::Core::MinMaxRange minMaxPointerOffset;
    KTN::Core::MinMaxRange minMaxCenterPointerOffset;
    DialogBalloon* dialogBalloonTemplate = nullptr;
    ServiceBalloon* serviceBalloonTemplate = nullptr;
    StationBalloon* stationBalloonTemplate = nullptr;
    ObjectiveBallon* objectiveBallonTemplate = nullptr;
    PhoneBalloon* phoneBalloonSendTemplate = nullptr;
    PhoneBalloon* phoneBalloonReceiveTemplate = nullptr;
    // The service balloon at the bar.
    ServiceBalloon* barBalloonTemplate = nullptr;
    std::vector<ExtraDialogBalloonDescription> extraDialogBalloons;
    // The post balloon made without a template of its own.
    ::PostBalloon* PostBalloon = nullptr;
    // The tray overflow hint.
    ::TrayHintBalloon* TrayHintBalloon = nullptr;
    // The compound balloons: the common one and the bar's.
    CompoundBalloon* compoundBalloonTemplate = nullptr;
    CompoundBalloon* barCompoundBalloonTemplate = nullptr;
};
