/*
 * Runs two photo games and a short-lived particle. In the first, sliders move a picture, and the
 * shutter button works only while the horizontal one is centred; the button then starts Shot. In
 * the pets game, each tap adds to irisValue while OnFrame drains it, and the photo is taken
 * without a further tap once the iris counts as open. Both Shot routines stop the window's
 * updates, play their timed steps and end in OnGameFinished, which scores the play once.
 */
#include "minigames/Photo/PhotoMinigameWindow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/MethodBinding.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/SFX.h"
#include "minigames/core/MiniGameHost.h"
#include "minigames/core/MinigameFinish.h"
#include "minigames/core/MinigameSlider.h"

namespace {
// Shows or hides an object and skips a reference that is not set, so callers need no test of their
// own.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// The middle counts with a tolerance of 0.02 on either side: 0.49 is centred, 0.53 is not.
bool Centred(float value) {
    return std::abs(value - 0.5f) < 0.02f;
}

// Turns a position into a share of its range: 100 between -200 and 200 gives 300 / 400 = 0.75. An
// empty range gives 0 instead of a division by zero, and positions outside the range are not
// clamped.
float Progress(float position, float min, float max) {
    return max == min ? 0.0f : (position - min) / (max - min);
}
}  // namespace

void PhotoMinigamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("MinigameDifficulty", MinigameDifficulty);
}

void PhotoMinigamePetsPreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("MinigameDifficulty", MinigameDifficulty);
}

void PhotoMinigameWindow::CustomersPhotoData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("normalSprite", normalSprite);
    visitor.Field("grayScaleSprite", grayScaleSprite);
}

void PhotoMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("photoBlinkGo", photoBlinkGo);
    visitor.Field("sliders", sliders);
    visitor.Field("sliderVerical", sliderVerical);
    visitor.Field("sliderHorizontal", sliderHorizontal);
    visitor.Field("sliderHorizontalHighlight", sliderHorizontalHighlight);
    visitor.Field("sliderHandleDoneSprite", sliderHandleDoneSprite);
    visitor.Field("sliderHandleNormalSprite", sliderHandleNormalSprite);
    visitor.Field("shootButton", shootButton);
    visitor.Field("buttonShootPhotoHint", buttonShootPhotoHint);
    visitor.Field("photoSavedGo", photoSavedGo);
    visitor.Field("normalPictureRect", normalPictureRect);
    visitor.Field("normalPicture", normalPicture);
    visitor.Field("grayPicture", grayPicture);
    visitor.Field("maxX", maxX);
    visitor.Field("minX", minX);
    visitor.Field("maxY", maxY);
    visitor.Field("minY", minY);
    visitor.Field("customersPhotoData", customersPhotoData);
}

// Sets up the play and throws, naming the window, when there is no customer or no picture pair for
// the size of the customer's group. InitSliders must run before RandomizePosition, because it
// reads the picture's own position and attaches the callbacks.
void PhotoMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame = BaseInit<PhotoMinigamePreset, PhotoMinigameState, PhotoMinigameWindow>(minigame, customer);
    difficulty = selectedGame->MinigameDifficulty;
    // Kept for OnGameFinished, which sends this customer away after a failed play.
    cachedCustomer = customer;
    const std::string window = GetSceneObject()->GetName();
    if (customer == nullptr) throw std::runtime_error("the photo window " + window + " needs a customer");
    const int group = MiniGameHost::Installed().CustomerMCount(customer);
    // The companion count is used directly as an index, so three entries serve groups with 0, 1 or
    // 2 companions.
    if (group < 0 || static_cast<size_t>(group) >= customersPhotoData.size())
        throw std::runtime_error("the photo window " + window +
                                 ", field customersPhotoData: no pictures for " + std::to_string(group) +
                                 " companions");
    ShowHint();
    InitSliders();
    RandomizePosition();
    const CustomersPhotoData& pictures = customersPhotoData[static_cast<size_t>(group)];
    if (engine::Image* image = normalPicture.Get()) image->sprite = pictures.normalSprite;
    if (engine::Image* image = grayPicture.Get()) image->sprite = pictures.grayScaleSprite;
}

void PhotoMinigameWindow::InitSliders() {
    if (MinigameSlider* slider = sliderHorizontal.Get()) {
        slider->Initialize(nullptr);
        // The progress is set before the callback is attached, so copying the picture's position
        // to the slider does not call back into the window.
        slider->SetProgress(GetHorizontalPictureVal());
        slider->OnProgressChange = [this](float v) { OnHorizontalSliderValueChanged(v); };
    }
    if (MinigameSlider* slider = sliderVerical.Get()) {
        slider->Initialize(nullptr);
        slider->SetProgress(GetVericalalPictureVal());
        slider->OnProgressChange = [this](float v) { OnVerticalSliderValueChanged(v); };
    }
}

// Moves the horizontal slider 0.2 to 0.5 away from the middle, to a random side: side -1 with
// offset 0.3 gives 0.2. The smallest offset is ten times the tolerance of Centred, so a play does
// not begin aligned. The vertical slider is left as it is.
void PhotoMinigameWindow::RandomizePosition() {
    engine::Random& random = engine::Random::Current();
    const float side = random.Int(0, 1) == 0 ? 1.0f : -1.0f;
    const float offset = random.Float(0.2f, 0.5f);
    if (MinigameSlider* slider = sliderHorizontal.Get()) slider->SetProgress(0.5f + side * offset);
}

float PhotoMinigameWindow::GetHorizontalPictureVal() const {
    const engine::RectTransform* picture = normalPictureRect.Get();
    // Without a picture the middle value is returned, which the slider then shows as centred.
    return picture ? Progress(picture->anchoredPosition().x, minX, maxX) : 0.5f;
}

float PhotoMinigameWindow::GetVericalalPictureVal() const {
    const engine::RectTransform* picture = normalPictureRect.Get();
    return picture ? Progress(picture->anchoredPosition().y, minY, maxY) : 0.5f;
}

// The reverse of GetHorizontalPictureVal: with a range of -200 to 200, a value of 0.75 puts the
// picture at x = 100. The y position is kept, so the two sliders do not disturb each other.
void PhotoMinigameWindow::SetHorizontalPictureVal(float value) {
    if (engine::RectTransform* picture = normalPictureRect.Get())
        picture->SetAnchoredPosition({minX + (maxX - minX) * value, picture->anchoredPosition().y});
}

void PhotoMinigameWindow::SetVerticalPictureVal(float value) {
    if (engine::RectTransform* picture = normalPictureRect.Get())
        picture->SetAnchoredPosition({picture->anchoredPosition().x, minY + (maxY - minY) * value});
}

void PhotoMinigameWindow::OnHorizontalSliderValueChanged(float value) {
    // Stored in a member because CheckPictureAlignement reads it, also when the vertical slider
    // was the one that moved.
    horizontalInPosition = Centred(value);
    if (MinigameSlider* slider = sliderHorizontal.Get())
        slider->SetHandleSprite(horizontalInPosition ? sliderHandleDoneSprite : sliderHandleNormalSprite);
    if (engine::Image* highlight = sliderHorizontalHighlight.Get())
        highlight->SetEnabled(horizontalInPosition);
    SetHorizontalPictureVal(value);
    CheckPictureAlignement();
}

// The vertical slider moves the picture and changes its handle sprite, but its position has no say
// in whether the photo can be taken.
void PhotoMinigameWindow::OnVerticalSliderValueChanged(float value) {
    if (MinigameSlider* slider = sliderVerical.Get())
        slider->SetHandleSprite(Centred(value) ? sliderHandleDoneSprite : sliderHandleNormalSprite);
    SetVerticalPictureVal(value);
    CheckPictureAlignement();
}

// The hint and the button follow the same flag, so sliding out of the middle withdraws both again.
void PhotoMinigameWindow::CheckPictureAlignement() {
    Show(buttonShootPhotoHint, horizontalInPosition);
    if (engine::Button* button = shootButton.Get()) button->interactable = horizontalInPosition;
}

void PhotoMinigameWindow::OnButtonShootClicked() {
    // The click listeners are dropped on the first shot, before the waits in Shot begin.
    if (engine::Button* button = shootButton.Get()) button->onClick.RemoveAllListeners();
    Show(buttonShootPhotoHint, false);
    StartRoutine(Shot());
}

// The flash shows from 0.2 s to 0.4 s; then the controls give way to the saved message, and the
// play ends at 0.8 s. Updates stop first, so these waits are not part of the running play.
engine::Routine PhotoMinigameWindow::Shot() {
    StopUpdate();
    co_await engine::WaitForSeconds{0.2f};
    Show(photoBlinkGo, true);
    co_await engine::WaitForSeconds{0.2f};
    Show(photoBlinkGo, false);
    if (engine::Button* button = shootButton.Get()) button->GetSceneObject()->SetActive(false);
    Show(sliders, false);
    Show(photoSavedGo, true);
    co_await engine::WaitForSeconds{0.4f};
    OnGameFinished();
}

void PhotoMinigameWindow::OnOpening() {
    MiniGameWindow::OnOpening();
    if (engine::SceneObject* flash = photoBlinkGo.Get()) {
        flash->GetTransform()->SetParent(GetTransform());
        // ChildCount is read after SetParent and so includes the flash: with six children it gets
        // index 5, the last place.
        flash->GetTransform()->SetSiblingIndex(GetTransform()->ChildCount() - 1);
    }
}

void PhotoMinigameWindow::OnGameFinished() {
    if (!MarkFinished()) return;
    MinigameFinish::Outcome outcome;
    // The callback is handed to the scoring as the outcome for a failed play and uses the customer
    // saved at set-up.
    outcome.failed = [this] { MiniGameHost::Installed().CustomerToExit(cachedCustomer, false); };
    MinigameFinish::Score(*this, selectedGame->scoreForHeart, outcome);
}

void PhotoMinigamePetsWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("photoBlinkGo", photoBlinkGo);
    visitor.Field("shootButton", shootButton);
    visitor.Field("buttonShootPhotoHint", buttonShootPhotoHint);
    visitor.Field("uploadingGo", uploadingGo);
    visitor.Field("completedGo", completedGo);
    visitor.Field("uploadingIndicator", uploadingIndicator);
    visitor.Field("iris", iris);
    visitor.Field("irisCanvasGroup", irisCanvasGroup);
    visitor.Field("irisScaleMin", irisScaleMin);
    visitor.Field("irisScaleMax", irisScaleMax);
    visitor.Field("irisAlphaMin", irisAlphaMin);
    visitor.Field("irisAlphaMax", irisAlphaMax);
    visitor.Field("buttonClickIrisOpenValue", buttonClickIrisOpenValue);
    visitor.Field("irisDepletionSpeed", irisDepletionSpeed);
    visitor.Field("shootButtonGlow", shootButtonGlow);
    visitor.Field("frogAnimator", frogAnimator);
    visitor.Field("catAnimator", catAnimator);
    visitor.Field("correctPositionSFX", correctPositionSFX);
    visitor.Field("cameraButtonSFX", cameraButtonSFX);
    visitor.Field("snapSoundSFX", snapSoundSFX);
    visitor.Field("downloadingSFX", downloadingSFX);
}

void PhotoMinigamePetsWindow::Reflect(engine::Reflection<PhotoMinigamePetsWindow>& r) {
    // Binds the method under its name, so that it can be found by that string.
    r.Add(engine::Method("OnButtonShootClicked", &PhotoMinigamePetsWindow::OnButtonShootClicked));
}

void PhotoMinigamePetsWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame = BaseInit<PhotoMinigamePetsPreset, PhotoMinigamePetsState, PhotoMinigamePetsWindow>(
        minigame, customer);
    difficulty = selectedGame->MinigameDifficulty;
    ShowHint();
    // The petIsCat callback is tested before it is called; when none is set, the frog is shown.
    InitPet(petIsCat && petIsCat());
}

// Exactly one of the two pets is made active, and its animator is remembered so that Shot can
// freeze and later hide the right one.
void PhotoMinigamePetsWindow::InitPet(bool isCat) {
    if (engine::Animator* frog = frogAnimator.Get()) frog->GetSceneObject()->SetActive(!isCat);
    if (engine::Animator* cat = catAnimator.Get()) cat->GetSceneObject()->SetActive(isCat);
    currentPetAnimator = isCat ? catAnimator : frogAnimator;
}

void PhotoMinigamePetsWindow::OnButtonShootClicked() {
    MinigameFinish::PlaySound(cameraButtonSFX);
    Show(buttonShootPhotoHint, false);
    HideHint();
    // While the tween writes irisValue, this flag keeps OnFrame from draining the same value. The
    // target is fixed at the tap: from 0.3 with an open value of 0.25, the iris goes to 0.55 in
    // 0.2 s.
    isFillingUp = true;
    engine::Tweens::Value(this, irisValue, irisValue + buttonClickIrisOpenValue, 0.2f, [this](float v) {
        irisValue = v;
    })->OnComplete([this] { isFillingUp = false; });
    if (engine::RectTransform* glow = shootButtonGlow.Get())
        if (auto* image = glow->GetComponent<engine::Image>())
            engine::Tweens::FadeTo(image, 1.0f, 0.2f)->SetLoops(-1, engine::LoopType::Yoyo);
}

void PhotoMinigamePetsWindow::OnFrame() {
    if (stopUpdate) return;
    MiniGameWindow::OnFrame();
    // Tested again because the base's OnFrame may itself stop the updates; the iris must then not
    // move or start a shot in this same frame.
    if (stopUpdate) return;
    // The drain depends on time, not on the frame rate: a speed of 0.5 takes 0.01 off in a frame
    // of 0.02 s. The value does not fall below 0.
    if (!isFillingUp) irisValue = std::max(0.0f, irisValue - irisDepletionSpeed * engine::Time::DeltaTime());
    UpdateIris();
    if (IsIrisOpen() && !shooting) {
        // Set before the routine starts, so that a later frame cannot start a second shot.
        shooting = true;
        StartRoutine(Shot());
    }
}

void PhotoMinigamePetsWindow::UpdateIris() {
    // Taps can push irisValue above 1; only the clamped copy drives the picture, so the scale and
    // alpha stay within their limits.
    const float open = std::clamp(irisValue, 0.0f, 1.0f);
    if (iris != nullptr) {
        const glm::vec2 scale = irisScaleMin + (irisScaleMax - irisScaleMin) * open;
        iris->localScale = {scale.x, scale.y, 0.0f};
    }
    if (engine::CanvasGroup* group = irisCanvasGroup.Get())
        group->alpha = irisAlphaMin + (irisAlphaMax - irisAlphaMin) * (1.0f - open);
}

// Plays the end of the pets game in 2.2 s: 0.2 s of stillness, 0.2 s of flash, 0.4 s of pause, 1 s
// of uploading and 0.4 s of the completed message. Stopping updates at the start also ends the
// drain, so the iris stays open.
engine::Routine PhotoMinigamePetsWindow::Shot() {
    MinigameFinish::PlaySound(correctPositionSFX);
    if (engine::Button* button = shootButton.Get()) button->interactable = false;
    StopUpdate();
    // A speed of 0 freezes the pet in its pose for the photo; the pet is hidden only when the
    // upload display appears.
    if (engine::Animator* pet = currentPetAnimator.Get()) pet->speed = 0.0f;
    co_await engine::WaitForSeconds{0.2f};
    Show(photoBlinkGo, true);
    MinigameFinish::PlaySound(snapSoundSFX);
    co_await engine::WaitForSeconds{0.2f};
    Show(photoBlinkGo, false);
    co_await engine::WaitForSeconds{0.4f};
    MinigameFinish::PlaySound(downloadingSFX);
    Show(uploadingGo, true);
    if (engine::SceneObject* spinner = uploadingIndicator.Get())
        engine::Tweens::LocalRotateTo(spinner->GetTransform(), {0.0f, 0.0f, 180.0f}, 0.5f);
    if (engine::Animator* pet = currentPetAnimator.Get()) pet->GetSceneObject()->SetActive(false);
    co_await engine::WaitForSeconds{1.0f};
    Show(uploadingGo, false);
    Show(completedGo, true);
    co_await engine::WaitForSeconds{0.4f};
    OnGameFinished();
}

void PhotoMinigamePetsWindow::OnGameFinished() {
    if (!MarkFinished()) return;
    // The outcome is left at its defaults, so unlike the first photo game this one adds no step of
    // its own for a failed play.
    MinigameFinish::Score(*this, selectedGame->scoreForHeart, {});
}

void PhotoParticle::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("destroyDelay", destroyDelay);
}

void PhotoParticle::OnCreated() {
    // The countdown starts when the particle is created, and its whole scene object is destroyed
    // after destroyDelay.
    InvokeAfter([this] { DeSpawn(); }, destroyDelay);
}

void PhotoParticle::DeSpawn() {
    engine::Destroy(GetSceneObject());
}
