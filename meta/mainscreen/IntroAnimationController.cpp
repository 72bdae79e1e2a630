/*
 * Decides what a player sees on arriving at the main screen and brings every intro to the same
 * final layout. A profile's first visit plays the animatic with the interface hidden, then either
 * leaves the screen to a starting level or reveals the map; later visits go straight to the final
 * camera framing and the music. StartAnimation begins a separate timeline intro that ends by
 * itself or through the skip button, both behind a fade to black. Two small components follow: one
 * masks the building sprites while it is enabled, the other moves a pair of curtains.
 */
#include "meta/mainscreen/IntroAnimationController.h"

#include <functional>

#include "app/data/GameParameters.h"
#include "app/data/GameStartHook.h"
#include "app/effects/CameraGroup.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "engine/PlayableDirector.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/Music.h"
#include "framework/MusicManager.h"
#include "framework/PlayerData.h"
#include "framework/SFXSingletonPlayer.h"
#include "meta/mainscreen/MainScreenController.h"
#include "story/AnimaticInfo.h"
#include "story/TestAnimaticPlayer.h"

namespace {
constexpr const char* kSplashTransitionKey = "splashscreen_transition";

void FadeCamera(bool toBlack, float seconds) {
    if (CameraGroup* camera = CameraGroup::Instance()) camera->FadeCamera(toBlack, seconds);
}
// Switches the whole scene object that carries the component, and accepts an empty reference, so
// callers can pass a Ref's content unchecked.
void ActivateObjectOf(engine::Component* component, bool active) {
    if (component) component->GetSceneObject()->SetActive(active);
}
}  // namespace

void IntroAnimationController::CameraParams::Describe(engine::FieldVisitor& v) {
    v.Field("position", position);
    v.Field("orthographicSize", orthographicSize);
}

void IntroAnimationController::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("playableDirector", playableDirector);
    v.Field("mainScreenController", mainScreenController);
    v.Field("levelNodeGroup", levelNodeGroup);
    v.Field("hudGroup", hudGroup);
    v.Field("skipGroup", skipGroup);
    v.Field("blackBlocker", blackBlocker);
    v.Field("animationCamera", animationCamera);
    v.Field("animationSkipCameraParams", animationSkipCameraParams);
    v.Field("introAnimaticPath", introAnimaticPath);
    v.Field("introBuildings", introBuildings);
    v.Field("hotelExteriorVfx", hotelExteriorVfx);
    v.Field("cityParent", cityParent);
    v.Field("citySkipPosition", citySkipPosition);
    v.Field("animaticInfo", animaticInfo);
    v.Field("skipAppearTime", skipAppearTime);
    v.Field("fadeStartTime", fadeStartTime);
    v.Field("MapMusic", MapMusic);
}

void IntroAnimationController::Reflect(engine::Reflection<IntroAnimationController>& r) {
    r.Add(engine::Method("StartAnimation", &IntroAnimationController::StartAnimation));
    r.Add(engine::Method("OnButtonSkip", &IntroAnimationController::OnButtonSkip));
    r.Add(engine::Method("ShowSkip", &IntroAnimationController::ShowSkip));
}

// The check runs directly in the call and needs no waiting, hence the empty routine.
engine::Routine IntroAnimationController::OnFirstFrame() {
    CheckIntroAnim();
    return {};
}

void IntroAnimationController::StopDirectorAtFinalFraming() {
    // The director stops before the camera is set, as a timeline still playing could move the
    // camera away from the final framing.
    if (engine::PlayableDirector* director = playableDirector.Get()) director->Stop();
    SetCameraParams(animationCamera.Get(), animationSkipCameraParams);
}

void IntroAnimationController::CheckIntroAnim() {
    // The stored flag is 0 until the first visit. Any other value skips the animatic and only
    // restores the framing and the music.
    if (KTN::PlayerData::LoadInt(PlayedAnimaticKey, 0) != 0) {
        StopDirectorAtFinalFraming();
        PlayMusic();
        return;
    }
    // The map nodes and the HUD go off as objects, not just transparent, and the blocker covers
    // the screen until it is known whether a level follows.
    ActivateObjectOf(playableDirector.Get(), false);
    ActivateObjectOf(levelNodeGroup.Get(), false);
    ActivateObjectOf(hudGroup.Get(), false);
    if (engine::SceneObject* blocker = blackBlocker.Get()) blocker->SetActive(true);
    // Stored before the animatic starts, so leaving the game in the middle of it does not bring it
    // back at the next visit.
    KTN::PlayerData::SaveInt(PlayedAnimaticKey, 1);
    StopDirectorAtFinalFraming();
    StartRoutine(PlayIntroAnimatic());
    // With 0 stored here, IsAnimationSkipping answers true.
    KTN::PlayerData::SaveInt(kSplashTransitionKey, 0);
}

engine::Routine IntroAnimationController::PlayIntroAnimatic() {
    DeactivateUI();
    // With a player the music waits for the animatic's end callback; without one it starts right
    // away, so the map is not left silent.
    if (TestAnimaticPlayer* player = GameStartHook::Installed().AnimaticPlayer()) {
        // Named, not a temporary of the awaited call: the compiler destroys such temporaries twice, which
        // let the callback's reference go twice.
        std::function<void()> onEnd = [self = engine::Ref<IntroAnimationController>(this)] {
            if (IntroAnimationController* intro = self.Get()) intro->PlayMusic();
        };
        engine::Routine play =
            player->PlayAnimatics(introAnimaticPath, std::move(onEnd), false, animaticInfo);
        co_await std::move(play);
    } else {
        PlayMusic();
    }
    // Read before the check runs, so nothing the check does can change the answer used below. When
    // a level does start, the blocker stays up and the groups stay off, and the map does not flash
    // up in between.
    const bool startsALevel = GameStartHook::FirstLaunch();
    GameStartHook::Installed().FirstStartCheck();
    if (!startsALevel) {
        // No level follows: the map is shown as the intro leaves it.
        if (engine::SceneObject* blocker = blackBlocker.Get()) blocker->SetActive(false);
        ActivateObjectOf(levelNodeGroup.Get(), true);
        ActivateObjectOf(hudGroup.Get(), true);
        ApplyFinalLayout();
    }
}

void IntroAnimationController::PlayMusic() {
    if (KTN::MusicManager* music = KTN::MusicManager::Instance()) music->FadeIn(MapMusic);
    // The asset's presence is tested before the instance is asked for, so a setup without game
    // parameters merely plays no ambience.
    if (GameParameters::HasAsset())
        if (const GameParameters* parameters = GameParameters::Instance())
            KTN::SFXSingletonPlayer::StaticPlay(parameters->HomescreenAmbienceSFX,
                                                parameters->worldMapAmbienceAMG);
}

// Alpha and raycasts change together, because a group that is only transparent would still catch
// the taps meant for what lies behind it.
void IntroAnimationController::SetGroup(engine::CanvasGroup* group, bool shown) {
    if (group == nullptr) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
}

void IntroAnimationController::DeactivateUI() {
    SetGroup(levelNodeGroup.Get(), false);
    SetGroup(hudGroup.Get(), false);
}

void IntroAnimationController::SetCameraParams(engine::Camera* camera, const CameraParams& params) {
    if (camera == nullptr) return;
    camera->GetTransform()->SetPosition(params.position);
    camera->orthographicSize = params.orthographicSize;
}

// A profile without the key reads as 0 and so counts as skipping; a stored value other than 0
// turns it off.
bool IntroAnimationController::IsAnimationSkipping() {
    return KTN::PlayerData::LoadInt(kSplashTransitionKey, 0) == 0;
}

void IntroAnimationController::StartAnimation() {
    if (engine::PlayableDirector* director = playableDirector.Get()) director->Play();
    DeactivateUI();
    // The handle is kept so that the skip button can stop the timed ending.
    introProcessingRoutine = StartRoutine(IntroProcessing(fadeStartTime));
}

engine::Routine IntroAnimationController::ShowSkipRoutine() {
    co_await engine::WaitForSeconds{skipAppearTime};
    if (engine::CanvasGroup* group = skipGroup.Get()) {
        // The object must be active before the tween, or the fade to full alpha over 0.3 seconds
        // would not be seen.
        group->GetSceneObject()->SetActive(true);
        engine::Tweens::FadeTo(group, 1.0f, 0.3f);
    }
}

engine::Routine IntroAnimationController::IntroProcessing(float duration) {
    co_await engine::WaitForSeconds{duration};
    FadeCamera(true, 0.3f);
    // The wait is slightly longer than the 0.3 second fade, so the layout changes while the screen
    // is fully black. The same margin after the fade back lets the picture return before the start
    // check can lead on to a level.
    co_await engine::WaitForSeconds{0.33f};
    ApplyFinalLayout();
    FadeCamera(false, 0.3f);
    co_await engine::WaitForSeconds{0.33f};
    KTN::PlayerData::SaveInt(PlayedIntroKey, 1);
    GameStartHook::Installed().FirstStartCheck();
}

// The timed ending, the skip and an animatic with no level after it all finish here, so a change
// to the final look belongs in this method. It sets fixed end values and can run from any point of
// the intro.
void IntroAnimationController::ApplyFinalLayout() {
    ActivateObjectOf(skipGroup.Get(), false);
    // Comes before the city is placed, so that the timeline cannot move it again.
    StopDirectorAtFinalFraming();
    ActivateObjectOf(mainScreenController.Get(), true);
    if (engine::SceneObject* city = cityParent.Get()) city->GetTransform()->localPosition = citySkipPosition;
    // Disabling the component runs its OnDisabled, which takes the mask setting off the building
    // sprites.
    if (IntroBuildings* buildings = introBuildings.Get()) buildings->SetEnabled(false);
    if (engine::SceneObject* vfx = hotelExteriorVfx.Get()) vfx->SetActive(true);
    SetGroup(levelNodeGroup.Get(), true);
    SetGroup(hudGroup.Get(), true);
}

void IntroAnimationController::OnButtonSkip() {
    ActivateObjectOf(skipGroup.Get(), false);
    // If the timed ending went on, it would fade the camera and apply the layout a second time
    // over the skip's own fade. Hiding the skip group first also keeps a second tap from starting
    // another SkipRoutine.
    introProcessingRoutine.Stop();
    StartRoutine(SkipRoutine());
}

engine::Routine IntroAnimationController::SkipRoutine() {
    FadeCamera(true, 0.5f);
    // As in the timed ending, 0.55 seconds outlast the 0.5 second fade, so the jump to the final
    // layout stays hidden.
    co_await engine::WaitForSeconds{0.55f};
    ApplyFinalLayout();
    FadeCamera(false, 0.5f);
    co_await engine::WaitForSeconds{0.55f};
}

void IntroBuildings::OnEnabled() {
    Component::OnEnabled();
    // The list is built anew at each enable, so child sprites added since the last time are masked
    // too and old entries do not pile up.
    sprites.clear();
    for (engine::SpriteRenderer* sprite :
         GetSceneObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprites.emplace_back(sprite);
    SetMasked(true);
}

void IntroBuildings::OnDisabled() {
    // Uses the list gathered at enable and sets the interaction to None, whatever a sprite had
    // before it was masked.
    SetMasked(false);
    Component::OnDisabled();
}

void IntroBuildings::SetMasked(bool masked) {
    for (const engine::Ref<engine::SpriteRenderer>& each : sprites)
        if (engine::SpriteRenderer* sprite = each.Get())
            sprite->maskInteraction = masked ? engine::SpriteMaskInteraction::VisibleInsideMask
                                             : engine::SpriteMaskInteraction::None;
}

void IntroCurtain::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("leftCurtain", leftCurtain);
    v.Field("rightCurtain", rightCurtain);
    v.Field("leftCurtainToPosrition", leftCurtainToPosrition);
    v.Field("rightCurtainToPosrition", rightCurtainToPosrition);
    v.Field("curtainEndSceleX", curtainEndSceleX);
    v.Field("curtainAnimationTime", curtainAnimationTime);
}

engine::Routine IntroCurtain::OnFirstFrame() {
    CurtainMove();
    return {};
}

// Each curtain gets two tweens of equal length, one for its world x position and one for its local
// x scale, so it narrows while it slides. Only the x of the two target positions is used.
void IntroCurtain::CurtainMove() {
    const auto move = [this](engine::SceneObject* curtain, float toX) {
        if (curtain == nullptr) return;
        // The tweens hold a Ref and look it up at each step, so a curtain destroyed midway ends
        // the movement without touching a dead transform.
        engine::Ref<engine::Transform> transform = curtain->GetTransform();
        const glm::vec3 from = transform->GetPosition();
        // Only x is driven; y and z are read afresh at each step, so other movement on those axes
        // is kept.
        engine::Tweens::Value(curtain, from.x, toX, curtainAnimationTime, [transform](float x) {
            if (engine::Transform* t = transform.Get())
                t->SetPosition({x, t->GetPosition().y, t->GetPosition().z});
        });
        engine::Tweens::Value(curtain, transform->localScale.x, curtainEndSceleX, curtainAnimationTime,
                              [transform](float x) {
                                  if (engine::Transform* t = transform.Get()) t->localScale.x = x;
                              });
    };
    move(leftCurtain.Get(), leftCurtainToPosrition.x);
    move(rightCurtain.Get(), rightCurtainToPosrition.x);
}
