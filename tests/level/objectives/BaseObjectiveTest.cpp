/*
 * Checks the behaviour objectives share, using a bare StepsObjective that SetUp makes anew for
 * each test. Progress goes in through SetProgress, and the results are read from the event indices
 * in `fired`, the event names in `raised` and the number of sounds played. Level settings travel
 * through `balancing`, which has to be filled before Initialize because that call takes the
 * sprite, the description and the gauge. Tests of the level end also call Initialize first, then
 * invoke levelFinished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectiveFixture.h"
#include "app/data/PlayableSettingsAsset.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TypeRegistry.h"
#include "level/objectives/BaseObjectiveSettings.h"
#include "level/objectives/CountingObjectiveSettings.h"
#include "story/cinematics/CineDirectorController.h"

namespace {

class BaseObjectiveTest : public ObjectiveFixture {
protected:
    // The objective is made here but not initialized, so a test can still change its settings,
    // rule or gauge before calling Initialize itself.
    void SetUp() override {
        ObjectiveFixture::SetUp();
        objective = MakeObjective<StepsObjective>();
    }
    // A progress event at the percentage that counts its firings in `fired` under its index.
    void AddEvent(float percentage) {
        // The index is taken before the append and captured by value, so the first event is 0, and
        // the numbering starts at 0 again after progressEvents is cleared.
        const size_t index = objective->progressEvents.size();
        objective->progressEvents.emplace_back();
        objective->progressEvents.back().percentage = percentage;
        objective->progressEvents.back().OnReachedPercentage.AddListener(
            [this, index] { fired.push_back(index); });
    }

    StepsObjective* objective = nullptr;
    std::vector<size_t> fired;
};

// A playable that counts its plays.
class CountedPlayable : public PlayableSettingsAsset {
public:
    void SummonPlayable() override { ++plays; }
    int plays = 0;
};

TEST_F(BaseObjectiveTest, RatioEventsFireWhenProgressCrossesOrReachesTheirPercentage) {
    struct Case {
        float percentage, from, to;
        bool fires;
    };
    // Passing 0.5 counts in both directions (0.25 to 0.75 and 0.75 to 0.25), while moving from 0.6
    // to 0.9 never touches it. Landing exactly on the percentage counts from 0.25 but not from 0,
    // hence the two cases starting at 0.0 expect nothing. Passing beyond a percentage from 0 does
    // count, as the pair of events after the loop shows.
    const Case cases[] = {
        {0.5f, 0.25f, 0.75f, true}, {0.5f, 0.25f, 0.5f, true}, {0.5f, 0.0f, 0.5f, false},
        {0.5f, 0.75f, 0.25f, true}, {1.0f, 0.0f, 1.0f, false}, {0.5f, 0.6f, 0.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentage << ": " << c.from << " -> " << c.to);
        objective->progressEvents.clear();
        // Each case starts from zero, since the last value of the case before would otherwise
        // decide what the step to `from` crosses.
        objective->previousProgress = 0.0f;
        AddEvent(c.percentage);
        objective->SetProgress(c.from);
        // The step to `from` may fire the event on its own, as 0 to 0.75 does at 0.5, so only
        // firings after this point belong to the case.
        fired.clear();
        objective->SetProgress(c.to);
        EXPECT_EQ(fired.size(), c.fires ? 1u : 0u);
        EXPECT_EQ(objective->previousProgress, c.to);
    }

    // Several events crossed at once fire from the last to the first.
    objective->progressEvents.clear();
    objective->previousProgress = 0.0f;
    AddEvent(0.25f);
    AddEvent(0.5f);
    fired.clear();
    objective->SetProgress(0.75f);
    EXPECT_EQ(fired, (std::vector<size_t>{1, 0}));
}

TEST_F(BaseObjectiveTest, SequentialEventsFireOnePerProgressAndWrap) {
    objective->progressType = BaseObjective::ProgressType::Sequential;
    // The percentages are out of order on purpose of the check: five calls over three events give
    // 0, 1, 2 and then 0, 1 again. A repeated 0.0 and a fall from 1.0 to 0.3 advance the sequence
    // like any other call, so neither the percentages nor the direction of progress plays a part.
    for (float p : {0.9f, 0.1f, 0.5f}) AddEvent(p);
    for (float progress : {0.0f, 0.0f, 1.0f, 0.3f, 0.3f}) objective->SetProgress(progress);
    EXPECT_EQ(fired, (std::vector<size_t>{0, 1, 2, 0, 1}));
}

TEST_F(BaseObjectiveTest, AProgressTypeOutOfRangeIsAnErrorLineAndFiresNothing) {
    objective->progressType = static_cast<BaseObjective::ProgressType>(7);
    AddEvent(0.5f);
    RecordObjectiveEvents();
    engine::LogCapture log;
    objective->SetProgress(0.75f);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "Objective 'Objective': progressType 7"), 1);
    // An unknown type costs the objective its progress events but not the notification, which is
    // still raised once.
    EXPECT_EQ(raised, (std::vector<std::string>{"objectiveProgress"}));
}

TEST_F(BaseObjectiveTest, ProgressPlaysItsSoundAboveZeroAndOnlyWhenAsked) {
    objective->SetProgress(0.0f);
    EXPECT_EQ(Played(progressed), 0);
    objective->SetProgress(0.5f);
    EXPECT_EQ(Played(progressed), 1);
    objective->playSoundOnProgress = false;
    objective->SetProgress(0.75f);
    // The count runs on through the test, so a 1 here means that the third call added no play to
    // the one at 0.5.
    EXPECT_EQ(Played(progressed), 1);
}

TEST_F(BaseObjectiveTest, TheLevelEndRuleEndsARunningObjectiveByItsSetting) {
    struct Case {
        BaseObjective::AtLevelEnd rule;
        std::vector<std::string> events;
        bool finished, success;
    };
    // Success raises the score event before objectiveEnded, failure raises objectiveEnded alone,
    // and DoNothing leaves the objective running with neither flag set.
    const std::vector<Case> cases = {
        {BaseObjective::AtLevelEnd::Succeed,
         {"OnSmcScoreObjectiveCompletion after the sound", "objectiveEnded"},
         true,
         true},
        {BaseObjective::AtLevelEnd::Fail, {"objectiveEnded"}, true, false},
        {BaseObjective::AtLevelEnd::DoNothing, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        auto* each = MakeObjective<StepsObjective>();
        each->atLevelEnd = c.rule;
        each->Initialize();
        // Sounds and names are cleared after Initialize, so that what is compared below comes from
        // the level end alone.
        ClearSounds();
        raised.clear();
        RecordObjectiveEvents();
        Events().levelFinished.Invoke();
        // `raised` is the key the recording listeners are removed by. If they stayed, the next
        // pass would register a second set and each name would be recorded twice.
        KTN::GameEventSystem::UnregisterFromAllEvents(&raised);
        EXPECT_EQ(raised, c.events);
        EXPECT_EQ(each->IsFinished(), c.finished);
        EXPECT_EQ(each->IsSuccessfull(), c.success);
        EXPECT_EQ(Played(completed), c.success ? 1 : 0);
        // Destroyed at once, so this objective cannot answer the levelFinished of the next case.
        engine::DestroyImmediate(each->GetSceneObject());
    }
}

TEST_F(BaseObjectiveTest, AnObjectiveEndedBeforeTheLevelFinishedIsNotEndedAgain) {
    objective->atLevelEnd = BaseObjective::AtLevelEnd::Succeed;
    objective->Initialize();
    objective->End(false);
    // Recording starts after End(false), which keeps that call's own objectiveEnded out of
    // `raised`. The Succeed rule would turn the result into a success if it were applied again, so
    // the failure still standing shows that it was skipped.
    RecordObjectiveEvents();
    Events().levelFinished.Invoke();
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_FALSE(objective->IsSuccessfull());
}

TEST_F(BaseObjectiveTest, InitializeTakesTheSettingsSpriteOpensTheGaugeAndBecomesCurrent) {
    // The objective is current as soon as it has been made, before Initialize runs.
    EXPECT_EQ(BaseObjective::CurrentObjective(), objective);
    engine::Sprite own, level;
    BaseObjectiveSettings settings;
    balancing.ObjectiveSettings = &settings;
    objective->descriptionSprite = &own;
    objective->Initialize();
    EXPECT_EQ(objective->descriptionSprite, &own) << "settings without a sprite";
    EXPECT_EQ(objective->Gauge(), nullptr) << "no template, no gauge";
    settings.DescriptionSprite = &level;
    ObjectiveGauge* gaugeTemplate = GaugeTemplate();
    objective->gauge = gaugeTemplate;
    // A second Initialize picks up what has changed since the first: the level's sprite now
    // replaces the objective's own, and with a template set a gauge opens.
    objective->Initialize();
    EXPECT_EQ(objective->descriptionSprite, &level);
    ObjectiveGauge* gauge = objective->Gauge();
    ASSERT_NE(gauge, nullptr);
    // The open gauge is an instance of its own, so changes made to it do not reach the template.
    EXPECT_NE(gauge, gaugeTemplate);
    EXPECT_TRUE(gauge->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(gauge->objectiveImage->sprite.Get(), &level);
}

// Objective settings of another kind, or the balancing itself where the settings belong, are said, naming the
// level and what it names; the objective reads none.
TEST_F(BaseObjectiveTest, ObjectiveSettingsOfAnotherKindAreSaid) {
    balancing.SetName("Lobby_3");
    BaseObjectiveSettings plain;
    plain.SetName("Plain");
    ServeObjectiveSettings serve;
    serve.SetName("Serve");
    // Two ways to be wrong: `plain` has the base type where a derived one is asked for, and
    // `balancing` is an asset that is no objective settings at all.
    for (engine::Asset* named :
         {static_cast<engine::Asset*>(&plain), static_cast<engine::Asset*>(&balancing)}) {
        balancing.ObjectiveSettings = named;
        engine::LogCapture log;
        EXPECT_EQ(LevelObjectiveSettings<ServeObjectiveSettings>(&balancing), nullptr);
        EXPECT_EQ(log.Count(engine::LogType::Error, "The level balancing 'Lobby_3' names '" +
                                                        named->GetName() + "' (" + named->TypeName() +
                                                        ") as its objective settings, where its objective "
                                                        "reads ServeObjectiveSettings"),
                  1);
    }
    balancing.ObjectiveSettings = &serve;
    // This capture begins after the loop, so the zero below covers only the two reads that fit,
    // one through the base type and one through a const type.
    engine::LogCapture log;
    EXPECT_EQ(LevelObjectiveSettings<BaseObjectiveSettings>(&balancing), &serve) << "a subtype serves";
    EXPECT_EQ(LevelObjectiveSettings<const ServeObjectiveSettings>(&balancing), &serve);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(BaseObjectiveTest, TheValueInTheDescriptionIsTheStepCountOrTheOverride) {
    balancing.objectiveDescription = "Serve [X] keys";
    // The step count takes the place of [X], giving "Serve 3 keys"; a text in overrideXValueParser
    // is used instead of the number.
    objective->steps = 3;
    objective->gauge = GaugeTemplate();
    objective->Initialize();
    EXPECT_EQ(objective->Gauge()->objectiveDescription->text, "Serve 3 keys");

    auto* other = MakeObjective<StepsObjective>();
    other->overrideXValueParser = "all the";
    other->gauge = GaugeTemplate();
    other->Initialize();
    EXPECT_EQ(other->Gauge()->objectiveDescription->text, "Serve all the keys");
}

TEST_F(BaseObjectiveTest, ATapPlaysNoClickSound) {
    KTN::SFX click;
    // A click sound is assigned, so the zero shows that OnClicked leaves it unplayed, not that
    // there was nothing to play.
    objective->onClickedSFX = Sound(click, "Click");
    objective->OnClicked();
    EXPECT_EQ(Played(click), 0);
}

TEST_F(BaseObjectiveTest, SummonPlayablePlaysTheLevelsPlayableAtThatIndexOnly) {
    CountedPlayable first, second;
    balancing.IngamePlayableData = {&first, &second};
    objective->SummonPlayable(1);
    EXPECT_EQ(second.plays, 0) << "no director, nothing";
    engine::SceneObject::Create("Director")->AddComponent<CineDirectorController>();
    // With two playables, 1 is the last valid index; 2 is one past the end and -1 lies before the
    // start, and both are ignored. The single play of `second` therefore comes from index 1, after
    // the director exists.
    for (int index : {1, 2, -1}) objective->SummonPlayable(index);
    EXPECT_EQ(first.plays, 0);
    EXPECT_EQ(second.plays, 1);
}

}  // namespace
