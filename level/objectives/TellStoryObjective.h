#pragma once
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "level/MultipleAppearanceParameters.h"

namespace engine {
class PlayableDirector;
class TimelineAsset;
}  // namespace engine
class Character;
class LevelComposition;
class ObjectiveBallon;

// A character asks, a few times in the shift, to be told a story: while it asks a balloon shows and it can
// be tapped; the hero walks over and, while it works, a story timeline plays on the scene's director (the
// scheduler holds the clock from `tellStoryStarted` to `tellStoryFinished`). Each story told is a step; the
// objective succeeds once every scheduled ask has had its story.
class TellStoryObjective : public BaseObjective {
public:
    ENGINE_TYPE(TellStoryObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;

    int MaxCount() const override { return appearances.appearanceCount; }
    void OnEnabled() override;
    void OnDisabled() override;
    void SanityCheck() override;
    void Initialize() override;
    // Raises `objectiveClicked` while asking; nothing otherwise.
    void OnClicked() override;
    ParamList CreateStateParams() override;
    // Tells the next story, then counts it.
    engine::Routine Work(CharacterBehaviour* worker) override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerPressed() override;
    void OnPointerReleased() override;

    bool IsAskingToTellStory() const { return isAskingToTell; }
    // True raises `tellStoryAsked` and shows a balloon, false closes it; the pointable is on while asking.
    void IsAskingToTellStory(bool value);
    // The schedule's show callback: holds the schedule and asks.
    void AskToTellStory();
    void OnObjectiveClicked(BaseObjective* objective);
    // The pressed scale at `f` (0: released, 1: pressed), unless noPointerReaction.
    void SetPointerReaction(float f);
    bool HasCinematics() const;
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<TellStoryObjective>& r);
    // The scene's tell-story objective asks now.
    static void TellNextStory();
#endif

    AnchorReference balloonPoint;
    engine::Ref<engine::PlayableDirector> director;
    std::vector<engine::TimelineAsset*> cinematics;
    engine::Ref<Character> storyTeller;
    MultipleAppearanceParameters appearances;
    bool noPointerReaction = false;
    // Level milliseconds of service in the shift.
    int shiftDuration = 0;
    bool isAskingToTell = false;
    engine::Ref<ObjectiveBallon> objectiveBalloon;
    int progressCount = 0;
    int storyIndex = 0;

private:
    void OnLevelLoaded(LevelComposition* composition);
    void OnStartOfShift(LevelComposition* composition);
};
