#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/MinMaxRange.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine
class Luggage;

// The luggage size minigame: the customer's luggage shows tilted with a few objects on it. The player taps
// every object, then turns the luggage with a circling finger until it stands upright, and holds it there.
namespace LuggageSizeMiniGame {

class ObjectToTap;

class LuggageSizeMiniGamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(LuggageSizeMiniGamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    int buttonCount = 3;
    // Degrees; the starting tilt is drawn from one of them.
    std::vector<KTN::Core::MinMaxRange> rotationRanges;
};

class LuggageSizeMiniGameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(LuggageSizeMiniGameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(LuggageSizeMiniGamePreset); }
    // The customer's luggage form (the cheat luggage without a customer), its objects to tap, and a random
    // tilt. No form, no objects or no tilt ranges fail the start.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // The form goes with the window.
    void OnClosed() override;
    Luggage** CheatLuggageSlot() override { return &cheatLuggage; }
    // The holder turns towards the wanted rotation by its catch-up share.
    void OnFixedStep() override;

    bool AnyObjectToTap() const { return !objectsToTap.empty(); }
    void OnTap(ObjectToTap* object);
    // The holder turns towards `angle` degrees; a catch-up of 0.999 or more turns it at once.
    void SetRotationAngle(float angle, float catchup);
    // The holder's angle about z, 0 to 360 degrees.
    float GetRotationAngle() const;
    void UpdateOutline(float alpha);

    engine::Ref<engine::RectTransform> luggageTransform;
    engine::Ref<engine::Image> luggageOutline;
    LuggageSizeMiniGamePreset* selectedGame = nullptr;
    engine::Ref<engine::SceneObject> luggageInstance;
    Luggage* cheatLuggage = nullptr;
    std::vector<engine::Ref<ObjectToTap>> objectsToTap;
    glm::quat wantedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float wantedCatchup = 1.0f;
};

// The objects of a luggage form, in template order.
class ObjectToTapManager : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ObjectToTapManager, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // The first max(1, count) objects; the others are hidden with their linked objects.
    std::vector<ObjectToTap*> SetObjectCount(int count);

    std::vector<ObjectToTap*> objectsToTap;
};

class ObjectToTap : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ObjectToTap, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<ObjectToTap>& r);

    // Calls the onTap listeners with itself.
    void Tap();
    // The linked objects, then itself, switched off.
    void Hide();

    engine::Listeners<ObjectToTap*> onTap;
    std::vector<engine::SceneObject*> linkedObjects;
};

class LuggageState : public BaseMinigameState<LuggageSizeMiniGameWindow> {
public:
    ENGINE_TYPE(LuggageState, engine::StateMachineBehaviour)
};

// Sets "rotate" once every object is tapped.
class LuggagePutInOrder : public LuggageState {
public:
    ENGINE_TYPE(LuggagePutInOrder, LuggageState)
    void OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
};

// The finger turns the luggage around its centre; held upright long enough it sets "correct".
class LuggageRotateCorrectly : public LuggageState {
public:
    ENGINE_TYPE(LuggageRotateCorrectly, LuggageState)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    // Whether the luggage has been held upright for the whole hold time (the outline flickers meanwhile).
    bool CheckRotation();

    float minTouchDistance = 50.0f;
    float mustRemainAtCorrectAngleDuration = 500.0f;
    float rotationTolerance = 5.0f;
    float rotationCatchup = 0.25f;
    std::optional<glm::vec2> touchOffset;
    float angleBeforeTouch = 0.0f;
    float touchFingerAngle = 0.0f;
    float correctAngleTimeOut = 0.0f;
    glm::vec3 centerOfRotation{0.0f};
};

class LuggageVictory : public LuggageState {
public:
    ENGINE_TYPE(LuggageVictory, LuggageState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace LuggageSizeMiniGame
