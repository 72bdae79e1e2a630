/*
 * Turns the requests of several hints into one arrow on screen. In a frame the hints are polled
 * first and fill hintRequests; HandleRequests then picks a winner, ShowHint asks it for a button
 * and PlaceArrow moves this object's own transform there. currentHint, showingHint and shownButton
 * describe the outcome and are cleared together by HideHint. Level and tutorial events switch
 * `active`, and nothing is polled while it is false.
 */
#include "level/hints/HintManager.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "characters/AnchorPoint.h"
#include "characters/AnchorReference.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/GameButton.h"

namespace {
constexpr size_t kMaxSprites = 16;
// The arrow stands this far towards the camera from its anchor.
constexpr glm::vec3 kTowardsCamera{0.0f, 0.0f, -6.0f};
}  // namespace

void HintManager::Describe(engine::FieldVisitor& visitor) {
    KTN::Singleton<HintManager>::Describe(visitor);
    visitor.Field("spriteRenderers", spriteRenderers, kMaxSprites);
    visitor.Field("animator", animator);
}

void HintManager::Enable(GameHint* hint) {
    // A hint that kept its listeners through a paused cinematic still has the flag set;
    // registering it again would deliver its events twice.
    if (hint->listening) return;
    hint->OnEnabled();
    hint->listening = true;
}

void HintManager::OnEnabled() {
    KTN::Singleton<HintManager>::OnEnabled();
    active = true;
    showingHint = false;
    currentHint = nullptr;
    // The list holds plain pointers to hints owned below, so it can be emptied and rebuilt at each
    // enabling without destroying them.
    gameHints.clear();
    hintRequests.clear();
    if (!restock) {
        restock = std::make_unique<RestockHint>();
        stationAsked = std::make_unique<StationAskedHint>();
        productAsked = std::make_unique<ProductAskedHint>();
    }
    for (GameHint* hint : {static_cast<GameHint*>(restock.get()), static_cast<GameHint*>(stationAsked.get()),
                           static_cast<GameHint*>(productAsked.get())}) {
        hint->showingHint = false;
        gameHints.push_back(hint);
        Enable(hint);
    }
    // A tutorial that was running when the manager was disabled takes its place at the end again.
    if (tutorialActivated && tutorial) {
        gameHints.push_back(tutorial.get());
        Enable(tutorial.get());
    }
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.startOfShift.AddListener(KTN::Listener::Of(this, &HintManager::OnStartOfShift));
    events.levelFinished.AddListener(KTN::Listener::Of(this, &HintManager::OnLevelEnded));
    events.levelLeft.AddListener(KTN::Listener::Of(this, &HintManager::OnLevelEnded));
    events.tutorialStarted.AddListener(KTN::Listener::Of(this, &HintManager::OnTutorialStarted));
    events.introFinished.AddListener(KTN::Listener::Of(this, &HintManager::OnIntroFinished));
}

void HintManager::OnDisabled() {
    // Comes first so that the current hint is told it is hidden and forgotten before the hints
    // drop their listeners.
    HideHint();
    for (GameHint* hint : gameHints) hint->OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    KTN::Singleton<HintManager>::OnDisabled();
}

void HintManager::OnFrame() {
    if (!active) return;
    // Polled from the back, so the tutorial hint asks first. Together with the strict comparison
    // in HandleRequests this settles ties: at priority 100 both, the tutorial's request comes
    // before the restock hint's and wins.
    for (auto it = gameHints.rbegin(); it != gameHints.rend(); ++it) (*it)->OnFrame();
    HandleRequests();
}

void HintManager::HandleRequests() {
    if (hintRequests.empty()) return;
    GameHint* best = hintRequests.front();
    for (GameHint* request : hintRequests)
        if (request->Priority() > best->Priority()) best = request;
    // A hint of equal priority does not replace the current one, so the arrow does not jump
    // between two equals. With station asked (90) current, a restock request (100) takes over, but
    // not the reverse.
    if (currentHint == nullptr || currentHint->Priority() < best->Priority()) {
        if (currentHint != nullptr) currentHint->HidingHint();
        currentHint = best;
        ShowHint();
    }
    hintRequests.clear();
}

void HintManager::RequestShowHint(GameHint* gameHint) {
    if (gameHint == nullptr) return;
    // A hint can ask both from its poll and from an event listener before the next decision; the
    // second request is dropped.
    for (GameHint* request : hintRequests)
        if (request == gameHint) return;
    hintRequests.push_back(gameHint);
}

void HintManager::RequestHideHint(GameHint* gameHint) {
    // A hint that does not hold the arrow cannot switch off another one's.
    if (gameHint != nullptr && gameHint == currentHint) HideHint();
}

void HintManager::ShowSprites(bool show) {
    for (const auto& renderer : spriteRenderers)
        if (engine::SpriteRenderer* arrow = renderer.Get()) arrow->SetEnabled(show);
}

void HintManager::HideHint() {
    ShowSprites(false);
    showingHint = false;
    shownButton.Reset();
    // Clearing the hint's own flag lets AbleToShowHint become true again; otherwise it would never
    // ask for the arrow afterwards.
    if (currentHint != nullptr) currentHint->HidingHint();
    currentHint = nullptr;
}

bool HintManager::PlaceArrow(GameButton* gameButton) {
    // The checks come before any change to the transform, so a refused button leaves the arrow
    // where it was.
    if (gameButton == nullptr || gameButton->HideHint) return false;
    AnchorPoint* point = gameButton->hintPoint.First();
    if (point == nullptr) {
        engine::Debug::LogOnce(gameButton->GetInstanceId(), "HintManager: GameButton '" + gameButton->name() +
                                                                "' has no point in hintPoint");
        return false;
    }
    engine::Transform* arrow = GetTransform();
    arrow->SetPosition(point->WorldPosition() + kTowardsCamera);
    // The arrow's up axis is the opposite of the screen direction, so it points along it onto the button.
    const glm::vec2 direction = point->ScreenDirection();
    // For a direction of (0, -1) the angle is atan2(0, 1) = 0 and the arrow stays upright; for (1,
    // 0) it is a quarter turn, which brings the up axis to (-1, 0).
    const float angle = std::atan2(direction.x, -direction.y);
    arrow->SetRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    return true;
}

void HintManager::ShowHint() {
    if (currentHint == nullptr) return;
    GameButton* button = currentHint->GetGameButtonHint();
    // The hint is told that it shows only after the arrow has been placed.
    if (!PlaceArrow(button)) return;
    ShowSprites(true);
    showingHint = true;
    shownButton = button;
    currentHint->ShowingHint();
}

void HintManager::ForceShowHint(GameButton* gameButton) {
    if (gameButton == nullptr) return;
    // Hiding also clears currentHint, so the forced arrow belongs to no hint: RequestHideHint
    // leaves it alone, and the next hint request handled takes it over.
    if (showingHint) HideHint();
    // A button without a hint point has the arrow on itself.
    if (gameButton->hintPoint.Count() == 0) {
        GetTransform()->SetPosition(gameButton->GetTransform()->GetPosition());
    } else if (!PlaceArrow(gameButton)) {
        return;
    }
    ShowSprites(true);
    showingHint = true;
    shownButton = gameButton;
}

void HintManager::RecomputeArrowPosition() {
    // The hint is asked for its button again, so the arrow may also change target. A forced arrow
    // has no current hint and stays put.
    if (showingHint) ShowHint();
}

void HintManager::OnStartOfShift(LevelComposition* /*composition*/) {
    active = true;
}

void HintManager::OnTutorialStarted() {
    if (tutorialActivated) return;
    tutorialActivated = true;
    active = true;
    if (!tutorial) tutorial = std::make_unique<TutorialHint>();
    // The hint object is reused from one tutorial to the next, so what the last one left must be
    // cleared before it is polled.
    tutorial->currentButton.Reset();
    tutorial->showingHint = false;
    gameHints.push_back(tutorial.get());
    Enable(tutorial.get());
}

void HintManager::OnIntroFinished() {
    active = false;
    for (auto it = gameHints.begin(); it != gameHints.end(); ++it) {
        if (*it != tutorial.get()) continue;
        // The erase invalidates the iterator, hence the break. The tutorial is known to exist
        // here, because the list holds no null entry that could match a missing one.
        gameHints.erase(it);
        tutorial->OnDisabled();
        break;
    }
    tutorialActivated = false;
}

void HintManager::OnLevelEnded() {
    // Polling stays off until a shift or tutorial starts or the manager is enabled again.
    active = false;
    HideHint();
}
