#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <typeinfo>
#include <vector>

#include "app/data/TimedAnimation.h"
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Animator;
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
namespace KTN {
class SFX;
}
class CharacterBodyType;
class Service;

// The search minigame: the customer stands in the window and the player sweeps a metal detector over them.
// Each hidden object has a faint indicator; the detector's gauge, beep and the indicators grow stronger near
// one, and holding the detector at its closest level over the same object for `detectionDuration` finds it.
// The play is won once every object is found.
namespace SearchMiniGame {

class Magnetometer;
class SearchableObject;
class SearchPositionIndicator;
class SearchPositions;

class SearchMiniGamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(SearchMiniGamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    int objectCount = 2;
    float detectionDistance = 1.0f;
    int detectionDuration = 500;
};

class SearchMiniGameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(SearchMiniGameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    // The window's own camera is looked up.
    void OnCreated() override;
    // The cursor shown, the camera off, the customer's copy gone, the detector back in the window.
    void OnClosing() override;
    const std::type_info& PresetType() const override { return typeid(SearchMiniGamePreset); }
    // The customer's copy posed, the hiding areas of its body type, the objects hidden and the receptacle
    // slots laid out, the detector of the customer's service. A window without searchable objects or
    // hiding areas, or without a detector for the service, fails the start.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customerFromGame) override;
    // The detector off, then the base's finish.
    void OnGameFinished() override;

    SearchableObject* GetRandomObject(std::vector<SearchableObject*>& available) const;
    glm::vec3 GetFoundPosition(int i) const;

    std::vector<SearchableObject*> searchableObjects;
    engine::SceneObject* metallicIndicator = nullptr;
    engine::Ref<engine::RectTransform> foundReceptacle;
    float gapBetweenFound = 8.0f;
    TimedAnimation tPoseAnim;
    std::vector<glm::vec3> receptaclePositions;
    glm::vec3 betweenFound{0.0f};
    engine::Ref<SearchPositions> selectedPositions;
    SearchMiniGamePreset* selectedGame = nullptr;
    std::vector<engine::Ref<SearchableObject>> ToFind;
    std::vector<engine::Ref<SearchPositions>> searchPositions;
    engine::AnimationCurve easeCurve;
    engine::Ref<Magnetometer> magnetoMeter;
    engine::Ref<Customer> searchedCustomer;
    engine::Ref<engine::Camera> renderCamera;
};

// The detector.
class Magnetometer : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Magnetometer, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    using KTN::KTNComponent::Init;

    void Init(SearchMiniGamePreset* preset);
    void TurnOn();
    void TurnOff();
    // Follows the pointer, updates the gauge, the beep and the indicators; the object found this frame.
    SearchableObject* Detect(const std::vector<engine::Ref<SearchableObject>>& toFind);
    int activation() const { return _activation; }
    // Clamped to 0..activationLevelsCount; the last hides the gauge.
    void activation(int value);
    // The beep's pitch and volume of the last detection.
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }

    Service* service = nullptr;
    std::vector<engine::Sprite*> activationSprites;
    engine::Ref<engine::Image> activationImage;
    engine::Ref<engine::Transform> detectionPoint;
    KTN::SFX* detectorSound = nullptr;
    float pitchAtDistance0 = 0.0f;
    float pitchAtDistance1 = 1.0f;
    float volumeAtDistance0 = 1.0f;
    float volumeAtDistance1 = 0.1f;
    float alphaAtDistance0 = 1.0f;
    float alphaAtDistance1 = 0.0f;
    float alphaDistanceDetectionFactor = 5.0f;
    float detectionDistance = 1.0f;
    float detectionDuration = 0.5f;
    int activationLevelsCount = 0;
    engine::Ref<engine::Animator> myAnimator;
    int _activation = -1;
    engine::Ref<SearchableObject> nearest;
    float durationNextToNearest = 0.0f;
    float nearestDistance = 0.0f;

private:
    float pitch = 0.0f;
    float volume = 0.0f;
};

class SearchableObject : public KTN::KTNComponent {
public:
    ENGINE_TYPE(SearchableObject, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;

    // A copy at a random point of the hiding areas, with its indicator.
    SearchableObject* Clone(SearchPositions* searchPosition, const engine::AnimationCurve& curve,
                            SearchMiniGameWindow* window) const;
    // Shown, its indicator hidden, bound for its slot.
    void Found(glm::vec3 targetPos);
    // The flight to the slot; the object's found animation starts it.
    void StartMove();
    SearchPositionIndicator* Indicator() const { return indicator.Get(); }

    engine::Ref<engine::CanvasGroup> myCanvasGroup;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Animator> myAnimator;
    int travelDuration = 333;
    engine::AnimationCurve easeCurve;
    engine::Ref<SearchMiniGameWindow> context;
    glm::vec3 targetPosition{0.0f};
    engine::Ref<engine::SceneObject> indicatorSceneObject;
    engine::Ref<SearchPositionIndicator> indicator;

private:
    engine::Routine Moving();
};

// The hiding areas for one body type.
class SearchPositions : public KTN::KTNComponent {
public:
    ENGINE_TYPE(SearchPositions, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    // A random point of an unused area (of any once all are used), in world space.
    glm::vec3 GetRandomPosition();
    CharacterBodyType* BodyType() const { return bodyType; }

    CharacterBodyType* bodyType = nullptr;
    std::vector<engine::Ref<engine::RectTransform>> positions;
    std::vector<engine::Ref<engine::RectTransform>> availablePositions;
};

class SearchPositionIndicator : public KTN::KTNComponent {
public:
    ENGINE_TYPE(SearchPositionIndicator, KTN::KTNComponent)
    void OnCreated() override;
    void SetAlpha(float alpha);
    float Alpha() const;

    engine::Ref<engine::CanvasGroup> group;
};

// Where the customer's copy stands for the body types it lists.
class CustomerPosition : public engine::Component {
public:
    ENGINE_TYPE(CustomerPosition, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<CharacterBodyType*> bodyTypes;
};

class SearchMiniGameState : public BaseMinigameState<SearchMiniGameWindow> {
public:
    ENGINE_TYPE(SearchMiniGameState, engine::StateMachineBehaviour)
};

// The cursor hidden and the detector on; each frame's find, "AllFound" after the last one.
class SearchCustomer : public SearchMiniGameState {
public:
    ENGINE_TYPE(SearchCustomer, SearchMiniGameState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    int foundCount = 0;
};

class SearchVictory : public SearchMiniGameState {
public:
    ENGINE_TYPE(SearchVictory, SearchMiniGameState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace SearchMiniGame
