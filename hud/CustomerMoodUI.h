#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "characters/PoseMemo.h"
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/AutoDespawnPool.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
class Customer;
class CustomerMood;

// One heart of a customer's row: full, empty, or the current one, shown larger ("selected") with a fill
// that drains and a blink before it is lost; golden once the customer is golden. Its three images are moved
// beside the other hearts' images on the mood canvas so the row can be layered across hearts.
class HeartUI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(HeartUI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    // Ignored when golden: 0 shows the empty heart, 1 the full (or, selected, the empty under its fill).
    void Fill(float fill);
    // False when nothing changes; otherwise the images take their scale and the fill shows when selected.
    bool SetSelected(bool selected);
    void SetGolden(bool isGolden);
    void SetVisible(bool visible);
    void FadeOut(float duration);
    // Starts the blink unless the heart blinked since it was last selected.
    void StartBlinking();
    void StopBlinking();
    // Moves the three images beside the heart on its parent, keeping where they are drawn.
    void ChangeTransformParent();
    void DestroyAttachedSprites();
    engine::Rect GetSizeRect() const;
    bool IsSelected() const { return currentlySelected && !golden; }
    // The layering passes of the row.
    void SendUnselectedBaseAndFillToBack();
    void SendUnselectedBackgroundToBack();
    void BringSelectedToFront();
    engine::RectTransform* rectTransform();

    engine::Sprite* bgHeartSprite = nullptr;
    engine::Sprite* regularHeart = nullptr;
    engine::Sprite* goldHeart = nullptr;
    engine::Sprite* emptyHeart = nullptr;
    engine::Sprite* blink_1 = nullptr;
    engine::Sprite* blink_2 = nullptr;
    float selectedHeartScale = 2.0f;
    engine::Ref<engine::Image> filledHeart;
    engine::Ref<engine::Image> baseHeart;
    engine::Ref<engine::Image> bgHeart;
    bool currentlySelected = false;
    engine::RoutineHandle blinkRoutine;
    bool isBlinking = false;
    bool golden = false;

private:
    engine::Routine Blink();
    engine::Routine MoveImage(engine::Ref<engine::Image> image);
    void ShowBase(engine::Sprite* sprite);
    engine::Ref<engine::RectTransform> cachedRect;
};

// The row of hearts over a customer's head showing its mood: built at the first frame on a world canvas of
// its own that follows the customer; glows when a heart is gained or lost; golden when all are full; at
// checkout the empty hearts fade and each paid heart is hidden as it flies to the score.
class CustomerMoodUI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CustomerMoodUI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine Init() override;
    void OnFrame() override;
    void OnDisabled() override;

    void InitForCurrentMood();
    void RemoveAllHearts();
    void OnHeartArrivedOnMoodUI(Customer* customer);
    // Local positions of heart k, scaled to the world canvas; callers add the customer's balloon anchor.
    glm::vec3 FirstHeartPosition() const;
    glm::vec3 NextHeartPosition() const;
    glm::vec3 SelectedHeartPosition() const;
    void FadeEmptyHearts();
    // Fades the row's alpha from `from` to `to` after `delay` seconds over `fadeTime` seconds (game time).
    engine::Routine SetAlpha(float from, float to, float delay, float fadeTime);
    // One pass of the row; true when a selection changed.
    bool FillHearts();
    void UpdatePositions();
    void UpdateSortingOrder();
    void SetHeartsToGolden();
    void ShowGlowOnCurrentHeart(Customer* customer, engine::Sprite* sprite);

    // What the frame hook reads each frame first, kept together so that a crowd of customers costs few cache
    // lines each.
    engine::Ref<engine::Canvas> parentCanvas;
    engine::Ref<CustomerMood> customerMood;
    engine::Ref<engine::Transform> moodUIAnchor;
    glm::vec3 AnchorOffset{0.0f};
    int currentNbFullHearts = 0;
    std::vector<engine::Ref<HeartUI>> hearts;

private:
    // A move of the canvas that left it where it was, and what it read.
    bool followSettled = false;
    glm::vec3 settledOffset{0.0f};
    PoseMemo anchorPose;
    PoseMemo canvasPose;

public:
    engine::SceneObject* heartUITemplate = nullptr;
    engine::SceneObject* glowVFXTemplate = nullptr;
    engine::Sprite* moodIncreaseGlowSprite = nullptr;
    engine::Sprite* moodDecreaseGlowSprite = nullptr;
    engine::AnimationCurve spacingForHearts;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> glowObject;
    int checkedoutHearts = 0;

private:
    // Keeps the canvas on the anchor (the customer's own transform without one), plus the offset.
    void FollowAnchor(engine::Transform* canvas);
    glm::vec3 HeartPosition(int index) const;
    Customer* OwnCustomer() const;
    engine::Routine EnableCanvasAtEndOfFrame();
    engine::Routine Glow(int heart);
    void OnCustomerCheckout(Customer* customer);
    void OnCustomerHeartPoppedToScore(Customer* customer);
    void OnMoodDecreased(Customer* customer);
    void OnTutorialHeartPoppedToScore();
    void HideNextPaidHeart();
    // The running glow: a new glow stops only this one.
    engine::RoutineHandle glowRoutine;
};

// The short-lived marker shown over a customer whose mood drops: its animation restarts at each spawn.
class MoodDrop_UI : public KTN::AutoDespawnPoolableComponent {
public:
    ENGINE_TYPE(MoodDrop_UI, KTN::AutoDespawnPoolableComponent)
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void Switch(bool on);
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Image>> images;
    bool found = false;
};
