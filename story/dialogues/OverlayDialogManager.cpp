/*
 * Opens overlay dialogues in a popup and drives the pieces around them. Both summoning methods
 * empty CurrentCharacters before the popup starts, and each character scene adds itself to that
 * list when it is enabled, so the list holds the scenes enabled since the last summons.
 * OverlayDialogStarter opens the same popup without going through the manager. ClickToContinue
 * works from events alone, such as the dialogShown that a pausing DialogBalloon raises.
 */
#include "story/dialogues/OverlayDialogManager.h"

#include <memory>

#include "app/effects/CameraGroup.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "characters/Character.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/dialogues/OverlayDialog.h"
#include "story/dialogues/OverlayDialogPopup.h"

void OverlayDialogCharacterScene::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("Char", Char);
    visitor.Field("Transform", Transform);
    visitor.Field("animator", animator);
    visitor.Field("IdleAnimationClip", IdleAnimationClip);
    visitor.Field("Character", Character);
    visitor.Field("DefaultFacialExpression", DefaultFacialExpression);
}

void OverlayDialogCharacterScene::OnEnabled() {
    // A scene enabled while no manager is enabled stays out of the list.
    if (OverlayDialogManager* manager = OverlayDialogManager::Instance())
        manager->CurrentCharacters.emplace_back(this);
}

engine::Routine OverlayDialogCharacterScene::Shift(bool left) {
    // The target is so far away that the direction hardly depends on where the character stands,
    // so the move below does not disturb the gaze.
    if (::Character* character = Char.Get()) character->lookAtTarget = glm::vec3(0.0f, 0.0f, -9999999.0f);
    co_await engine::WaitForSeconds{0.1f};
    // Fetched after the wait, so the anchors are those of the camera group present at that time.
    const CameraGroup* cameras = CameraGroup::Instance();
    const engine::Transform* anchor =
        cameras ? (left ? cameras->OverlayDaialogAnchorLeft.Get() : cameras->OverlayDaialogAnchorRight.Get())
                : nullptr;
    engine::Transform* moved = Transform.Get();
    // Without an anchor or a transform the character stays in place, though its gaze has already
    // been turned.
    if (anchor == nullptr || moved == nullptr) co_return;
    const glm::vec3 target = anchor->GetPosition();
    moved->SetPosition(glm::vec3(target.x, target.y, moved->GetPosition().z));
}

void OverlayDialogCharacterScene::ToIdle() {
    ::Character* character = Char.Get();
    if (character == nullptr) return;
    character->ChangeCinematicAnimation({IdleAnimationClip.Get()}, {});
}

void OverlayDialogCharacterScene::PlayAnimation(const std::string& animationName, float crossFadeTime) {
    if (engine::Animator* playing = animator.Get()) playing->CrossFade(animationName, crossFadeTime);
}

void OverlayDialogManager::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("dialogTest", dialogTest);
    visitor.Field("currentDirector", currentDirector);
}

void OverlayDialogManager::OnEnabled() {
    // With several managers, the one enabled last is the instance.
    instance = this;
}

void OverlayDialogManager::OnDisabled() {
    // A manager disabled after another has taken over must not clear the other's entry.
    if (instance.Get() == this) instance = nullptr;
}

void OverlayDialogManager::OnFrame() {
#ifdef GAME_DEVELOPMENT
    if (dialogTest && engine::Runtime::Current().GetInput().GetKeyDown("H")) SummonDialog(dialogTest.Get());
#endif
}

void OverlayDialogManager::SummonDialog(OverlayDialog* overlayDialog) {
    // Has to precede the popup, or scenes enabled for this dialogue could be wiped from the list
    // along with the old ones.
    CurrentCharacters.clear();
    if (InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance()) loader->Pause = true;
    // Raised whether or not a cinematic loader was there to be paused.
    KTN::GameEventSystem::Events().freezeSceneOnOverlayDialog.Invoke(true);
    PlayInPopup(overlayDialog ? overlayDialog : dialogTest.Get(), nullptr, false);
}

void OverlayDialogManager::SummonDialogFromCine(OverlayDialog* dialog, engine::PlayableDirector* director) {
    CurrentCharacters.clear();
    // Unlike SummonDialog, this passes a null dialogue on as it is, without dialogTest in its
    // place, and leaves the level's pause and freeze alone.
    PlayInPopup(dialog, director, true);
}

namespace {
// Gives null when there is no popup list; callers then start nothing.
OverlayDialogPopup* PopOverlayPopup(bool cine) {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    if (list == nullptr) return nullptr;
    return KTN::PopupManager::PopWindow(list->overlayDialogPopup, false, cine);
}
}  // namespace

void OverlayDialogManager::PlayInPopup(OverlayDialog* dialog, engine::PlayableDirector* director, bool cine) {
    // Run as a routine, so the summoning call returns without waiting for the dialogue.
    if (OverlayDialogPopup* popup = PopOverlayPopup(cine)) StartRoutine(popup->Init(dialog, director));
}

void OverlayDialogStarter::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("Dialog", Dialog);
}

engine::Routine OverlayDialogStarter::OnFirstFrame() {
    // Awaited directly, so this first-frame routine lasts as long as the popup's Init.
    if (OverlayDialogPopup* popup = PopOverlayPopup(false)) co_await popup->Init(Dialog.Get(), nullptr);
}

namespace {
// The indicator's triggers, hashed once for the whole class.
struct ContinueTriggers {
    int show = engine::Animator::StringToHash("show");
    int hide = engine::Animator::StringToHash("hide");
    int reset = engine::Animator::StringToHash("reset");
};
const ContinueTriggers& Triggers() {
    // Built at the first call, so the names are not hashed before a trigger is needed.
    static const ContinueTriggers triggers;
    return triggers;
}
}  // namespace

engine::Routine ClickToContinue::OnFirstFrame() {
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    // Registered at the first frame, so lines shown earlier go unnoticed. The listeners are tied
    // to this object, by which OnDestroyed removes them all together.
    events.dialogShown.AddListener(KTN::Listener::Of(this, &ClickToContinue::OnDialogShown));
    events.dialogSkipped.AddListener(KTN::Listener::Of(this, &ClickToContinue::OnDialogSkipped));
    events.cinematicSkipped.AddListener(KTN::Listener::Of(this, &ClickToContinue::OnCinematicSkipped));
    co_return;
}

void ClickToContinue::OnDestroyed() {
    // The event system may already be gone when this object is destroyed, for instance at
    // shutdown.
    if (KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

engine::Animator* ClickToContinue::OwnAnimator() const {
    return GetComponent<engine::Animator>();
}

void ClickToContinue::OnDialogShown() {
    engine::Animator* shown = OwnAnimator();
    if (shown && GetSceneObject()->ActiveInHierarchy()) {
        // A trigger stays set until a transition uses it, so the opposite ones are cleared first;
        // a leftover hide could otherwise put the indicator away just after it appears.
        shown->ResetTrigger(Triggers().reset);
        shown->ResetTrigger(Triggers().hide);
        shown->SetTrigger(Triggers().show);
    }
    // Outside the check, so the sleep setting changes even when the indicator is inactive or has
    // no animator. While a line waits for its tap, the device's own timeout applies.
    engine::Screen::SetSleepTimeout(engine::Screen::SystemSetting);
}

void ClickToContinue::OnDialogSkipped() {
    engine::Animator* shown = OwnAnimator();
    if (shown && GetSceneObject()->ActiveInHierarchy()) {
        shown->ResetTrigger(Triggers().reset);
        shown->ResetTrigger(Triggers().show);
        shown->SetTrigger(Triggers().hide);
    }
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
}

void ClickToContinue::OnCinematicSkipped() {
    // Does not ask whether the object is active, as the other two handlers do, and leaves the
    // sleep setting as it was.
    if (engine::Animator* shown = OwnAnimator()) {
        shown->ResetTrigger(Triggers().show);
        shown->ResetTrigger(Triggers().hide);
        shown->SetTrigger(Triggers().reset);
    }
}
