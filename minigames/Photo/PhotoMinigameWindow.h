#pragma once
#include <glm/vec2.hpp>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
template <class T>
struct Reflection;
class Animator;
class Button;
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
class MinigameSlider;

enum class MinigameDifficulty { Easy, Medium, Hard };

class PhotoMinigamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(PhotoMinigamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;
    ::MinigameDifficulty MinigameDifficulty = ::MinigameDifficulty::Easy;
};

class PhotoMinigamePetsPreset : public MiniGamePreset {
public:
    ENGINE_TYPE(PhotoMinigamePetsPreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;
    ::MinigameDifficulty MinigameDifficulty = ::MinigameDifficulty::Easy;
};

// The photo minigame: the player drags the sliders until the colour picture of the customer's group sits
// over its grey copy (only the horizontal slider gates the shot) and taps the shoot button.
class PhotoMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(PhotoMinigameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    // The two pictures of a group size.
    struct CustomersPhotoData {
        void Describe(engine::FieldVisitor& visitor);
        engine::Sprite* normalSprite = nullptr;
        engine::Sprite* grayScaleSprite = nullptr;
    };

    const std::type_info& PresetType() const override { return typeid(PhotoMinigamePreset); }
    // The preset, the hint, the sliders and the pictures of the customer's group size; a start without a
    // customer, or for a group size the window has no pictures for, fails naming the window.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // The base's step, then the flash covers the whole window.
    void OnOpening() override;
    // Hearts by the time left (every heart with the cheat); a play without a heart sends the customer out
    // in anger.
    void OnGameFinished() override;

    void InitSliders();
    // The horizontal handle off centre, by 0.2 to 0.5 either way; the picture does not move.
    void RandomizePosition();
    float GetHorizontalPictureVal() const;
    float GetVericalalPictureVal() const;
    void SetHorizontalPictureVal(float value);
    void SetVerticalPictureVal(float value);
    void OnHorizontalSliderValueChanged(float value);
    void OnVerticalSliderValueChanged(float value);
    void CheckPictureAlignement();
    void OnButtonShootClicked();
    engine::Routine Shot();

    engine::Ref<engine::SceneObject> photoBlinkGo;
    engine::Ref<engine::SceneObject> sliders;
    engine::Ref<MinigameSlider> sliderVerical;
    engine::Ref<MinigameSlider> sliderHorizontal;
    engine::Ref<engine::Image> sliderHorizontalHighlight;
    engine::Sprite* sliderHandleDoneSprite = nullptr;
    engine::Sprite* sliderHandleNormalSprite = nullptr;
    engine::Ref<engine::Button> shootButton;
    engine::Ref<engine::SceneObject> buttonShootPhotoHint;
    engine::Ref<engine::SceneObject> photoSavedGo;
    engine::Ref<engine::RectTransform> normalPictureRect;
    engine::Ref<engine::Image> normalPicture;
    engine::Ref<engine::Image> grayPicture;
    float maxX = 0.0f, minX = 0.0f, maxY = 0.0f, minY = 0.0f;
    std::vector<CustomersPhotoData> customersPhotoData;
    PhotoMinigamePreset* selectedGame = nullptr;
    MinigameDifficulty difficulty = MinigameDifficulty::Easy;
    Customer* cachedCustomer = nullptr;
    bool horizontalInPosition = false;
};

// The pet photo minigame: the office pet poses behind an iris that keeps closing; taps open it, and the
// photo is taken by itself once it is fully open.
class PhotoMinigamePetsWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(PhotoMinigamePetsWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    // OnButtonShootClicked, for the shoot button's tap binding.
    static void Reflect(engine::Reflection<PhotoMinigamePetsWindow>& r);

    const std::type_info& PresetType() const override { return typeid(PhotoMinigamePetsPreset); }
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // The countdown, the iris closing unless a tap opens it, and the shot once it is open.
    void OnFrame() override;
    void OnGameFinished() override;

    void InitPet(bool isCat);
    // The office pet is the cat (FroggyOffice::IsCat), installed with the game's minigame host; unset, the
    // frog.
    static inline bool (*petIsCat)() = nullptr;
    void OnButtonShootClicked();
    void UpdateIris();
    bool IsIrisOpen() const { return irisValue >= 1.0f; }
    engine::Routine Shot();

    engine::Ref<engine::SceneObject> photoBlinkGo;
    engine::Ref<engine::Button> shootButton;
    engine::Ref<engine::SceneObject> buttonShootPhotoHint;
    engine::Ref<engine::SceneObject> uploadingGo;
    engine::Ref<engine::SceneObject> completedGo;
    engine::Ref<engine::SceneObject> uploadingIndicator;
    engine::Transform* iris = nullptr;
    engine::Ref<engine::CanvasGroup> irisCanvasGroup;
    glm::vec2 irisScaleMin{0.0f, 0.0f};
    glm::vec2 irisScaleMax{1.0f, 1.0f};
    float irisAlphaMin = 0.0f;
    float irisAlphaMax = 1.0f;
    float buttonClickIrisOpenValue = 0.1f;
    float irisDepletionSpeed = 0.5f;
    engine::Ref<engine::RectTransform> shootButtonGlow;
    engine::Ref<engine::Animator> frogAnimator;
    engine::Ref<engine::Animator> catAnimator;
    KTN::SFX* correctPositionSFX = nullptr;
    KTN::SFX* cameraButtonSFX = nullptr;
    KTN::SFX* snapSoundSFX = nullptr;
    KTN::SFX* downloadingSFX = nullptr;
    PhotoMinigamePetsPreset* selectedGame = nullptr;
    MinigameDifficulty difficulty = MinigameDifficulty::Easy;
    float irisValue = 0.0f;
    bool isFillingUp = false;
    engine::Ref<engine::Animator> currentPetAnimator;

private:
    bool shooting = false;
};

class PhotoMinigameState : public BaseMinigameState<PhotoMinigameWindow> {
public:
    ENGINE_TYPE(PhotoMinigameState, BaseMinigameState<PhotoMinigameWindow>)
};

class PhotoMinigamePetsState : public BaseMinigameState<PhotoMinigamePetsWindow> {
public:
    ENGINE_TYPE(PhotoMinigamePetsState, BaseMinigameState<PhotoMinigamePetsWindow>)
};

// Destroys its own object `destroyDelay` game seconds after it is created.
class PhotoParticle : public engine::Component {
public:
    ENGINE_TYPE(PhotoParticle, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void DeSpawn();

    float destroyDelay = 1.0f;
};
