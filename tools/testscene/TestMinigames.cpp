/*
 * Starts minigames from test scenes, either when work on a button finishes or when a key is
 * pressed. TestMinigames reacts to button hooks: a click raises the shared game events, and
 * finished work picks the next game from a list through a running counter. Its balloon methods
 * share `currentBalloon`, which refers to the balloon last made. MinigameLauncher polls the input
 * in OnFrame and keeps its launcher object as a member.
 */
#include "tools/testscene/TestMinigames.h"
#if GAME_DEVELOPMENT
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/MethodBinding.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/CustomInvoke.h"
#include "level/objectives/ObjectiveBallon.h"
#include "stations/StartGameWithClient.h"

// ---- TestMinigames

void TestMinigames::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("resultGames", resultGames);
    visitor.Field("balloonTemplate", balloonTemplate);
    visitor.Field("canvas", canvas);
    visitor.Field("balloonPoint", balloonPoint);
    visitor.Field("currentBalloon", currentBalloon);
    visitor.Field("currentResultGameIndex", currentResultGameIndex);
}

void TestMinigames::Reflect(engine::Reflection<TestMinigames>& r) {
    r.Add(engine::Method("SetBalloon", &TestMinigames::SetBalloon, {"show"}));
    r.Add(engine::Method("ShowBalloon", &TestMinigames::ShowBalloon));
}

void TestMinigames::OnClicked() {
    if (ObjectiveBallon* balloon = currentBalloon.Get()) balloon->Close(false);
    OnClickedSFX();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.gameButtonClicked.Invoke(this);
    events.productClicked.Invoke(this);
}

void TestMinigames::OnWorkFinished(GameButton* button) {
    // Work finished on other buttons is ignored, and the empty check also prevents a modulo by
    // zero below.
    if (button != this || resultGames.empty()) return;
    const int count = static_cast<int>(resultGames.size());
    // In C++ the remainder takes the sign of the dividend, so `count` is added and the modulo
    // repeated: with 3 games, 4 gives 1 and -1 gives 2.
    const int index = ((currentResultGameIndex % count) + count) % count;
    ++currentResultGameIndex;
    StartGameWithClient(&resultGames[static_cast<size_t>(index)], nullptr).Execute(false, false);
}

void TestMinigames::SetBalloon(bool show) {
    if (ObjectiveBallon* balloon = currentBalloon.Get()) balloon->Close(false);
    // Cleared before the early return, so hiding leaves no reference to the closed balloon.
    currentBalloon = nullptr;
    if (!show || balloonTemplate == nullptr) return;
    ObjectiveBallon* made = engine::Instantiate(balloonTemplate, canvas);
    if (made == nullptr) return;
    made->GetSceneObject()->SetActive(true);
    const glm::vec3 point = balloonPoint.WorldPosition();
    made->GetSceneObject()->GetTransform()->SetPosition({point.x, point.y, -10.0f});
    currentBalloon = made;
}

void TestMinigames::ShowBalloon() {
    SetBalloon(true);
    KTN::CustomInvoke::Invoke(
        this, [this] { SetBalloon(false); }, 2.0f);
}

// ---- MinigameLauncher

MinigameLauncher::MinigameLauncher() = default;
// Defined here, where StartGameWithClient is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
MinigameLauncher::~MinigameLauncher() = default;

void MinigameLauncher::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("resultGame", resultGame);
    visitor.Field("IsTutorial", IsTutorial);
}

void MinigameLauncher::OnFrame() {
    if (!engine::Runtime::Current().GetInput().GetKeyDown("J")) return;
    // The new launcher is built before the assignment destroys the previous one.
    aGame = std::make_unique<StartGameWithClient>(&resultGame, nullptr);
    aGame->Execute(IsTutorial, false);
}

#endif
