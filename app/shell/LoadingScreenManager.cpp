/*
 * Runs the loading screen on request and reports when it is open. The manager listens while
 * enabled; a request picks a text and a pet, then asks PopupManager for the canvas. The report
 * comes from LoadingOpenState when there is a canvas, otherwise from a one-frame routine, so the
 * requester gets its answer on either path.
 */
#include "app/shell/LoadingScreenManager.h"

#include <string>

#include "app/data/GameParameters.h"
#include "app/localization/Localization.h"
#include "app/ui/PopupManager.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"

void LoadingScreenManager::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("description", description);
    visitor.Field("dotsText", dotsText);
    visitor.Field("pets", pets);
    visitor.Field("group", group);
}

void LoadingScreenManager::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.requestOpenLoadingScreen.AddListener(
        KTN::Listener::Of(this, &LoadingScreenManager::ShowLoadingScreen));
    events.requestCloseLoadingScreen.AddListener(
        KTN::Listener::Of(this, &LoadingScreenManager::HideLoadingScreen));
}

void LoadingScreenManager::OnDisabled() {
    // Stopping the routines also drops a pending OpenedAtNextFrame, so its event is not raised
    // after disabling.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    StopAllRoutines();
}

void LoadingScreenManager::ShowLoadingScreen() {
    const GameParameters* parameters = GameParameters::Instance();
    const int count = parameters ? static_cast<int>(parameters->LoadingScreenDescriptions.size()) : 0;
    // Without descriptions the screen still opens: whoever asked waits for `loadingScreenOpened`.
    if (count == 0) {
        engine::Debug::LogError("Please add loading descriptions tp Game Parameters.");
    } else if (description) {
        // The localization keys are the prefix followed by a number counted from 1, not from 0.
        const int n = engine::Random::Current().Int(1, count);
        description->text =
            KTN::Localization::Localize(parameters->LoadingScreenLocalKey + std::to_string(n));
        // Ends the previous dots loop, or two loops would append to the same text. It also cancels
        // a pending `openedWait`, so it must run before that wait is started below.
        StopAllRoutines();
        StartRoutine(StartDotsAnim());
    }
    ShowNextPet();
    if (!KTN::PopupManager::ShowLoadingScreen()) {
        // Replaces a wait still pending, so two requests in one frame raise the event once.
        StopRoutine(openedWait);
        openedWait = StartRoutine(OpenedAtNextFrame());
    }
    if (group) group->alpha = 1.0f;
}

void LoadingScreenManager::ShowNextPet() {
    // With one pet or none there is nothing to rotate, and the stored number stays untouched.
    if (pets.size() <= 1) return;
    const int stored = KTN::PlayerData::LoadInt(PetKey, -1);
    // Any stored number picks a pet: the remainder of a negative one is taken positive.
    const int count = static_cast<int>(pets.size());
    // -1 means nothing stored and starts at 0. With 3 pets, 2 gives (2 + 1 + 3) % 3 = 0, and a
    // stored 7 from a longer list gives (1 + 1 + 3) % 3 = 2.
    const int next = stored == -1 ? 0 : ((stored % count) + 1 + count) % count;
    for (size_t i = 0; i < pets.size(); ++i)
        if (pets[i]) pets[i]->SetActive(static_cast<int>(i) == next);
    KTN::PlayerData::SaveInt(PetKey, next);
}

void LoadingScreenManager::HideLoadingScreen() {
    KTN::PopupManager::HideLoadingScreen();
}

// Never returns by itself; StopAllRoutines ends it.
engine::Routine LoadingScreenManager::StartDotsAnim() {
    for (;;) {
        co_await engine::WaitForSeconds{0.4f};
        for (int i = 0; i < 3; ++i) {
            if (dotsText) dotsText->text += ".";
            co_await engine::WaitForSeconds{0.4f};
        }
        if (dotsText) dotsText->text.clear();
    }
}

engine::Routine LoadingScreenManager::OpenedAtNextFrame() {
    // Keeps the event out of the requester's own call.
    co_await engine::WaitForNextFrame{};
    KTN::GameEventSystem::Events().loadingScreenOpened.Invoke();
}

void LoadingScreen::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("group", group);
}

void LoadingScreen::OnCreated() {
    if (group) group->alpha = 1.0f;
}

void LoadingOpenState::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    KTN::GameEventSystem::Events().loadingScreenOpened.Invoke();
}

engine::Routine KeepAcrossLoads::Init() {
    // Done before the base step is awaited, so a scene load during that wait already spares the
    // object.
    GetSceneObject()->KeepAcrossLoads();
    co_await KTNComponent::Init();
}
