#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace ChampagneMiniGame {

class FillData;

// A glass of the champagne game: its liquid fills from empty to full (the image's fill amount between two
// ratios, the foam between two marks), and its range marker shows the good range, green while the liquid is
// inside it. It raises its events as the liquid enters the range from below, reaches the range's top from
// below, and is emptied.
class Glass : public KTN::KTNComponent {
public:
    ENGINE_TYPE_NAMED(Glass, KTN::KTNComponent, "ChampagneMiniGame::Glass")
    void Describe(engine::FieldVisitor& visitor) override;
    // Hides the marker, takes its animator, fills to 0 with the normal colour.
    void OnCreated() override;

    void Fill(float value);
    // Turns and moves to the place over `length` seconds while the range marker fades in.
    void MoveToAndAddFillRange(engine::Transform* position, float length, const FillData& fillData);
    void ShowFillRange(const FillData& fillData);
    void HideFillRange();
    // Both marker parts at the world point between the empty and full marks by `fillHeight`.
    void SetRangePosition(float fillHeight);
    void SetRangeColor(engine::Color colour);
    void SetRangeAlpha(float alpha);
    static void SetSprite(engine::Image* image, engine::Sprite* sprite);
    void SetFillRangeValues(float minFill, float maxFill);
    void TriggerAnimator(const std::string& name);
    engine::Animator* GetAnimator() const;

    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Transform> minFillPosition;
    engine::Ref<engine::Transform> maxFillPosition;
    engine::Ref<engine::Transform> liquidTop;
    float fullFillRatio = 0.827f;
    float emptyFillRatio = 0.183f;
    engine::Ref<engine::Transform> rangeBackTransform;
    engine::Ref<engine::Transform> rangeFrontTransform;
    engine::Ref<engine::Image> rangeBackImage;
    engine::Ref<engine::Image> rangeFrontImage;
    engine::Listeners<> onFillGood;
    engine::Listeners<> onFillBad;
    engine::Listeners<> onEmpty;
    engine::Color goodColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color normalColor = engine::Color::white;
    float minRange = 0.0f;
    float maxRange = 0.0f;
    engine::Ref<engine::Animator> animator;
    float previousFill = 0.0f;

private:
    engine::Routine SpawnFillRange(float length, const FillData* fillData);
};

}  // namespace ChampagneMiniGame
