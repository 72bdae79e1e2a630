#pragma once
#include <optional>
#include <vector>

#include "app/data/GestureTemplate.h"
#include "app/data/TimedAnimation.h"
#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "level/MultipleAppearanceParameters.h"
#include "minigames/gestures/ISimpleGameDataProvider.h"

class LevelComposition;
class ObjectiveBallon;
class SimpleGame;

// Gesture sequences at times spread over the shift: a balloon shows, a tap sends the hero, who plays the
// simple game while its pose follows the gestures. Each game played is a step; the objective succeeds when
// every appearance was played. It is the game's data provider.
class SimpleGameObjective : public BaseObjective, public ISimpleGameDataProvider {
public:
    ENGINE_TYPE(SimpleGameObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;

    int MaxCount() const override { return appearances.appearanceCount; }
    void OnEnabled() override;
    void OnDisabled() override;
    // Closes the open balloon, then the hero works on the objective.
    ParamList CreateStateParams() override;
    // Raises `objectiveClicked` while a balloon is open.
    void Clicked();
    // Plays the game and waits for its end, then counts it.
    engine::Routine Work(CharacterBehaviour* worker) override;
    // An appearance is due: the schedule waits while the balloon shows.
    void Show();

    // ISimpleGameDataProvider.
    void OnStartGame() override;
    void OnEndGame(int quickActionDeadLine) override;
    // The popup at the screen point of simpleGamePosition's point `index` (modulo the count).
    void OnNewGesture(int index, BaseGesture* gesture) override;
    void Randomize(const std::vector<int>& /*indexes*/) override {}
    // This objective's template for the type when it lists one, else the game parameters'.
    BaseGesture* GetTemplate(GestureType type) override;

    SimpleGame* simpleGame = nullptr;
    std::vector<GestureTemplate> templatesForGestureTypes;
    AnchorReference simpleGamePosition;
    AnchorReference balloonPoint;
    MultipleAppearanceParameters appearances;
    engine::Ref<ObjectiveBallon> balloon;
    int count = 0;
    bool gameFinished = false;
    std::optional<TimedAnimation> gestureAnimation;

private:
    void StartOfShift(LevelComposition* composition);
    void OnGestureProgress(BaseGesture* gesture);
};
