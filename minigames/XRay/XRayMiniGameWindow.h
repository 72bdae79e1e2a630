#pragma once
#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/Color.h"
#include "engine/Gradient.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/MinMaxRange.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Animator;
class Button;
class Image;
class SceneObject;
class Slider;
class Sprite;
class Transform;
}  // namespace engine

// The x-ray minigame: a bag of soft objects hides metal objects. The player tunes a frequency slider; the
// picture follows a colour gradient and the metal objects fade in near a hidden frequency. Held still
// within the tolerance for `winDuration`, the frequency is found and the metal objects show; tapping every
// one wins the play.
namespace XRayMiniGame {

class MetalObject;
class SoftObject;
class XRayContainer;
class XRayControlSlider;

class XRayMiniGamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(XRayMiniGamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<XRayContainer*> containerTemplate;
    std::vector<MetalObject*> metalObjects;
    KTN::Core::MinMaxRange correctPosition;
    float tolerance = 0.025f;
    float visibleThreshold = 0.05f;
    int winDuration = 500;
};

class XRayMiniGameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(XRayMiniGameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(XRayMiniGamePreset); }
    // A random container with the metal objects hidden in its soft objects, and the slider. A preset
    // without containers, a container without soft objects or a soft object without spawn rectangles
    // fails the start.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;

    engine::Ref<engine::Transform> containerSpawnPoint;
    engine::Gradient gradient;
    XRayMiniGamePreset* selectedGame = nullptr;
    engine::Ref<XRayContainer> xrayContainer;
    std::vector<engine::Ref<MetalObject>> toFind;
    engine::Ref<XRayControlSlider> sliderControl;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Animator> sliderAnimator;
};

class XRayContainer : public KTN::KTNComponent {
public:
    ENGINE_TYPE(XRayContainer, KTN::KTNComponent)
    void OnCreated() override;
    using KTN::KTNComponent::Init;

    // Every soft object gets a metal object before any gets a second.
    void Init(XRayMiniGamePreset* preset, std::vector<engine::Ref<MetalObject>>& toFind);
    void SetColor(const engine::Color& color);

    std::vector<SoftObject*> softObjects;
    engine::Ref<engine::Image> myImage;
};

class SoftObject : public KTN::KTNComponent {
public:
    ENGINE_TYPE(SoftObject, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;

    // A copy of the template at a random point of a random spawn rectangle, hidden under this object.
    void SpawnMetalObject(const MetalObject* metalTemplate, std::vector<engine::Ref<MetalObject>>& toFind);
    void SetColor(const engine::Color& color);

    std::vector<engine::Rect> spawnRects;
    std::vector<engine::Ref<engine::Image>> myImages;
    std::vector<engine::Ref<MetalObject>> spawnedList;
};

class MetalObject : public KTN::KTNComponent {
public:
    ENGINE_TYPE(MetalObject, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Its silhouette under the soft object, itself on top of everything and invisible.
    void SetAround(SoftObject* softObject);
    void SetAlpha(float alpha);
    void SetAlphaAndBackgroundColor(float alpha, const engine::Color& color);
    // The silhouette gone, fully shown with its found picture.
    void Found();
    // Tappable: each click sets "Tapped" and calls `onClick`.
    void RegisterOnClick(std::function<void(MetalObject*)> onClick);
    void Tapped();
    void Deactive();
    engine::SceneObject* BackgroundObject() const { return backgroundObject.Get(); }
    float Alpha() const { return myImageColor.a; }

    engine::Sprite* foundSprite = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Ref<engine::SceneObject> backgroundObject;
    engine::Ref<engine::Image> myImage;
    engine::Color myImageColor = engine::Color::white;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::Animator> myAnimator;
};

class XRayControlSlider : public KTN::KTNComponent {
public:
    ENGINE_TYPE(XRayControlSlider, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    using KTN::KTNComponent::Init;

    // The slider, ranged 0 to 1, with `success` hidden.
    engine::Slider* Init(XRayMiniGamePreset* preset);
    // `success` shown, the slider no longer interactable.
    void FoundFrequency();

    engine::Ref<engine::Slider> mySlider;
    engine::SceneObject* success = nullptr;
};

class XRayMiniGameState : public BaseMinigameState<XRayMiniGameWindow> {
public:
    ENGINE_TYPE(XRayMiniGameState, engine::StateMachineBehaviour)
};

// The slider tunes the picture; held within the tolerance for winDuration it sets "FrequencyFound".
class LookForFrequency : public XRayMiniGameState {
public:
    ENGINE_TYPE(LookForFrequency, XRayMiniGameState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnValueChanged(float value);

    float correctPosition = 0.0f;
    float currentPosition = 0.0f;
    int timeToWin = 0;
};

// Every metal object is tapped; the last one sets "AllObjectsTapped" on the next frame.
class TapAllObjects : public XRayMiniGameState {
public:
    ENGINE_TYPE(TapAllObjects, XRayMiniGameState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnClick(MetalObject* tapped);

    std::vector<engine::Ref<MetalObject>>* toTap = nullptr;
};

class XRayVictory : public XRayMiniGameState {
public:
    ENGINE_TYPE(XRayVictory, XRayMiniGameState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace XRayMiniGame
