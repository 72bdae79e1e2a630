/*
 * Opens and closes the balloon that explains a minigame within a story cinematic. OnEnabled
 * settles `active` and, when it is true, subscribes ShowHint and CloseHint to the two hint events.
 * ShowHint has the BalloonManager build a balloon from the template and hands it the point and
 * side of the hint, which the balloon uses when it opens. The listeners outlive a disabling and go
 * only with the component, so ShowHint checks `active` itself.
 */
#include "level/hints/MinigameTutorial.h"

#include "app/data/LevelBalancing.h"
#include "app/localization/Localization.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "level/LevelScheduler.h"
#include "level/hints/MinigameTutorialHintBalloon.h"
#include "minigames/core/MinigameHintInfo.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/dialogues/BalloonManager.h"
#include "story/dialogues/DialogBalloon.h"

void MinigameTutorial::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("arrow", arrow);
    visitor.Field("minigameTutorialBalloonTemplate", minigameTutorialBalloonTemplate);
}

void MinigameTutorial::OnEnabled() {
    const CineDirectorController* director = CineDirectorController::Instance();
    // Without a director the second condition holds, and CinePlaying alone decides.
    active = CineDirectorController::CinePlaying() && !(director != nullptr && director->inGameCine);
    if (!active) {
        CloseHint();
        return;
    }
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    // Without a current level the bare key is stored.
    KTN::PlayerData::SaveInt(std::string(key) + (level ? level->GetName() : std::string()), 1);
    CloseHint();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // Listened to once however often it is enabled; disabling keeps the listeners.
    events.requestMinigameHint.RemoveListener(KTN::Listener::Of(this, &MinigameTutorial::ShowHint));
    events.closeMinigameHint.RemoveListener(KTN::Listener::Of(this, &MinigameTutorial::CloseHint));
    events.requestMinigameHint.AddListener(KTN::Listener::Of(this, &MinigameTutorial::ShowHint), this);
    events.closeMinigameHint.AddListener(KTN::Listener::Of(this, &MinigameTutorial::CloseHint), this);
}

void MinigameTutorial::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void MinigameTutorial::CloseHint() {
    // Both parts are optional, so closing with nothing open does nothing and can be called freely.
    if (engine::SceneObject* shown = arrow.Get()) shown->SetActive(false);
    if (MinigameTutorialHintBalloon* open = balloon.Get()) open->Close(false);
}

void MinigameTutorial::ShowHint(MinigameHintInfo* info) {
    // Listeners from an earlier, active enabling may still call this after an inactive one.
    if (!active) {
        CloseHint();
        return;
    }
    // A living balloon blocks a new one. `info` is checked here too, before its text is read
    // below.
    if (balloon || info == nullptr) return;
    BalloonManager* manager = BalloonManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("No balloon manager to show the minigame hint " + info->HintText);
        return;
    }
    const auto& pointers = manager->Parameters.pointers;
    // An empty pointer list yields a default pointer instead of reading a first element that is
    // not there.
    const BalloonParameters::BalloonPointer pointer =
        pointers.empty() ? BalloonParameters::BalloonPointer{} : pointers.front();
    DialogBalloon* made =
        manager->CreateDialogBalloon(glm::vec3(0.0f), pointer, KTN::Localization::Localize(info->HintText),
                                     engine::CanvasOf(GetSceneObject()), minigameTutorialBalloonTemplate);
    auto* hint = dynamic_cast<MinigameTutorialHintBalloon*>(made);
    // The cast gives null both for no balloon and for one of another type. Only the latter has an
    // object to remove, which would otherwise stay on screen with nothing holding it.
    if (hint == nullptr) {
        if (made != nullptr) {
            engine::Debug::LogError(
                "The minigame tutorial's balloon template is not a MinigameTutorialHintBalloon");
            engine::Destroy(made->GetSceneObject());
        }
        return;
    }
    balloon = hint;
    // The balloon was created at the origin; its Init moves it to HintPoint, so this must be set
    // before Init reads it.
    hint->HintPoint = {info->Position.x, info->Position.y};
    hint->Side = info->Side;
}
