#pragma once
// Development builds only: the test scenes' launchers of minigames.
#if GAME_DEVELOPMENT
#include <memory>
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/ProductButton.h"
#include "stations/StartGame.h"

namespace engine {
class Transform;
template <class T>
struct Reflection;
}  // namespace engine
class ObjectiveBallon;
class StartGameWithClient;

// A product button of a test scene that plays its result games one after another: each finished work on
// it starts the next game of `resultGames`, round after round. It can also show an objective balloon at
// its balloon point.
class TestMinigames : public ProductButton {
public:
    ENGINE_TYPE(TestMinigames, ProductButton)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<TestMinigames>& r);

    // Closes the current balloon, plays the click sound, raises gameButtonClicked and productClicked.
    void OnClicked() override;
    // Work finished on this button: starts resultGames[currentResultGameIndex mod count], then the index
    // moves on. Nothing without result games.
    void OnWorkFinished(GameButton* button) override;
    // True: a new balloon from `balloonTemplate` under `canvas` at the balloon point's x and y, z -10, in
    // place of the current one; false: the current balloon closes.
    void SetBalloon(bool show);
    // A balloon for 2 seconds.
    void ShowBalloon();

    std::vector<StartGame> resultGames;
    ObjectiveBallon* balloonTemplate = nullptr;
    engine::Transform* canvas = nullptr;
    AnchorReference balloonPoint;
    engine::Ref<ObjectiveBallon> currentBalloon;
    int currentResultGameIndex = 0;
};

// Starts `resultGame` when the key J goes down, as a tutorial when `IsTutorial` is set.
class MinigameLauncher : public engine::Component {
public:
    ENGINE_TYPE(MinigameLauncher, engine::Component)
    MinigameLauncher();
    ~MinigameLauncher() override;
    void Describe(engine::FieldVisitor& visitor) override;
    void OnFrame() override;

    std::unique_ptr<StartGameWithClient> aGame;
    StartGame resultGame;
    bool IsTutorial = false;
};

#endif
