/*
 * Gives gameplay code access to the hearts, the effects and the result popups through plain
 * function pointers. InstallGameHudHooks stores them in the shared HudHooks. The wrappers that
 * need VFXManager or LevelScheduler look it up when they are called, so neither has to exist at
 * installation. If it is missing then, an effect is skipped and a query returns null.
 */
#include "hud/GameHudHooks.h"

#include "app/effects/HudHooks.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "characters/PlaneProjHelper.h"
#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "hud/CustomerMoodUI.h"
#include "hud/ResultScreenPopup.h"
#include "hud/VFXManager.h"
#include "level/LevelScheduler.h"

namespace {

// Hands the display out as a plain Component. FadeEmptyHearts and FirstHeartPosition cast it back;
// given null or a component of another type, the first does nothing and the second returns the
// origin.
engine::Component* MoodDisplayOf(const engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<CustomerMoodUI>() : nullptr;
}

void SetMoodDisplayAlpha(const engine::SceneObject* object, float alpha) {
    if (const CustomerMoodUI* moodUI = object != nullptr ? object->GetComponent<CustomerMoodUI>() : nullptr)
        if (engine::CanvasGroup* group = moodUI->canvasGroup.Get()) group->alpha = alpha;
}

// The fade runs as a routine of `owner`, not of the display. `owner` must not be null; if it finds
// no mood display, no routine starts.
void FadeMoodDisplay(engine::Component* owner, float from, float to, float delay, float fadeTime) {
    if (CustomerMoodUI* moodUI = owner->GetComponent<CustomerMoodUI>())
        owner->StartRoutine(moodUI->SetAlpha(from, to, delay, fadeTime));
}

void FadeEmptyHearts(engine::Component* display) {
    if (auto* moodUI = dynamic_cast<CustomerMoodUI*>(display)) moodUI->FadeEmptyHearts();
}

glm::vec3 FirstHeartPosition(const engine::Component* display) {
    const auto* moodUI = dynamic_cast<const CustomerMoodUI*>(display);
    return moodUI != nullptr ? moodUI->FirstHeartPosition() : glm::vec3(0.0f);
}

void PopHeartFromButtonToScore(GameButton* button) {
    if (VFXManager* vfx = VFXManager::Instance()) vfx->PopHeartFromGameButtoToScore(button, false, nullptr);
}

void PopHeartFromPointToScore(glm::vec2 from) {
    if (VFXManager* vfx = VFXManager::Instance())
        vfx->PopHeartFromPositionToScore(false, from, false, nullptr, 1.0f);
}

void PopHeartFromStationToCustomer(Station* station, Customer* customer) {
    if (VFXManager* vfx = VFXManager::Instance(); vfx && customer)
        vfx->PopHeartFromStationToCustomer(station, customer);
}

// Only x and y of the two positions are used, as the effect takes 2D points.
void PhotoParticles(const engine::Transform* from, const engine::Transform* to) {
    VFXManager* vfx = VFXManager::Instance();
    if (vfx == nullptr || from == nullptr || to == nullptr) return;
    const glm::vec3 start = from->GetPosition(), end = to->GetPosition();
    vfx->PhotoParticles({start.x, start.y}, {end.x, end.y});
}

void PopUpgradedParticles(glm::vec3 position, glm::vec3 scale) {
    if (VFXManager* vfx = VFXManager::Instance()) vfx->PopUpgradedParticles(position, scale);
}

engine::RectTransform* HeartsCanvas() {
    const VFXManager* vfx = VFXManager::Instance();
    return vfx != nullptr ? vfx->heartsVFXCanvas.Get() : nullptr;
}

// The popup is written to the scheduler even when it is null, so no earlier one stays there. It is
// written before Initialize, so code that runs from Initialize already finds it.
void OpenResultPopup(LevelScheduler& scheduler, bool challenge) {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    ResultScreenPopup* popup = nullptr;
    if (list && challenge)
        popup = KTN::PopupManager::PopWindow(list->endOfChallengePopup, false, false, "", false);
    else if (list)
        popup = KTN::PopupManager::PopWindow(list->endOfShiftPopup, false, false, "", false);
    scheduler.resultScreenPopup = popup;
    if (popup) popup->Initialize();
}

const LevelBalancing* CurrentLevel() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    return scheduler != nullptr ? scheduler->CurrentLevel : nullptr;
}

}  // namespace

// Only assigns pointers, the same ones each time, so a second call changes nothing. A wrapper
// written above has no effect until it is assigned here.
void InstallGameHudHooks() {
    HudHooks& hooks = HudHooks::Installed();
    hooks.moodDisplayOf = &MoodDisplayOf;
    hooks.setMoodDisplayAlpha = &SetMoodDisplayAlpha;
    hooks.fadeMoodDisplay = &FadeMoodDisplay;
    hooks.fadeEmptyHearts = &FadeEmptyHearts;
    hooks.firstHeartPosition = &FirstHeartPosition;
    hooks.popHeartFromButtonToScore = &PopHeartFromButtonToScore;
    hooks.popHeartFromPointToScore = &PopHeartFromPointToScore;
    hooks.popHeartFromStationToCustomer = &PopHeartFromStationToCustomer;
    hooks.photoParticles = &PhotoParticles;
    hooks.showStartOfService = &VFXManager::ShowStartOfService;
    hooks.popUpgradedParticles = &PopUpgradedParticles;
    hooks.heartsCanvas = &HeartsCanvas;
    hooks.openResultPopup = &OpenResultPopup;
    hooks.currentLevel = &CurrentLevel;
    hooks.workGaugeCanvas = &PlaneProjHelper::AddWorkGaugeCanvas;
}
