#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../dialogues/BalloonTemplates.h"
#include "GameTestFixture.h"
#include "app/LocalizationFixture.h"
#include "app/localization/Localization.h"
#include "app/shell/GameStart.h"
#include "characters/Character.h"
#include "engine/AnimationClip.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/PlayableDirector.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/TutorialHintBalloon.h"
#include "story/TestAnimaticPlayer.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/CinematicAnimaticTrack.h"
#include "story/cinematics/CinematicCharacter.h"
#include "story/cinematics/CinematicDialogTrack.h"
#include "story/cinematics/SubtitleManager.h"
#include "story/dialogues/BalloonManager.h"
#include "story/tracks/PresentationTracks.h"

namespace {

constexpr float kFrame = 0.1f;

// A 10 s timeline on the director "CinematicDirector" with a dialogue track in the group "Froggy", the
// character Froggy, a balloon manager with its dialog template, a subtitle window and the localization
// tables of tests/app/fixtures ("greeting" is "Hello", "shared" is "Second").
class DialogueTrackTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        AddLocalization();
        KTN::Localization::Localize("greeting");  // loads the tables, as the game's start does
        timeline.SetName("Cine");
        timeline.duration = 10.0;
        engine::SceneObject* directorObject = engine::SceneObject::Create("CinematicDirector");
        director = directorObject->AddComponent<engine::PlayableDirector>();
        director->playableAsset = &timeline;
        engine::SceneObject* froggy = engine::SceneObject::Create("Froggy");
        character = froggy->AddComponent<Character>();
        froggy->AddComponent<CinematicCharacter>();
        manager = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
        manager->Parameters.dialogBalloonTemplate = templates.Make("Dialog");
        engine::SceneObject* window = engine::SceneObject::Create("Subtitles");
        subtitles = window->AddComponent<SubtitleManager>();
        subtitles->subtitleWindow = engine::SceneObject::Create("Window", window->GetTransform());
        subtitles->text = subtitles->subtitleWindow->AddComponent<engine::RichText>();
        subtitles->subtitleWindow->SetActive(false);
        track = timeline.CreateTrack<CinematicDialogTrack>(
            "Talk", timeline.CreateTrack<engine::GroupTrack>("Froggy"));
        track->Bind(froggy, director);
        auto context = KTN::GameEventSystem::Context(this);
        CinematicDialogBehaviour::LineShown().AddListener(
            [this](const std::string& speaker, const std::string& line) {
                lines.emplace_back(speaker, line);
            });
    }
    CinematicDialogClip* Line(double start, const std::string& text, const std::string& key = "",
                              double duration = 0.5) {
        auto* clip = track->CreateClip<CinematicDialogClip>(start, duration).Asset<CinematicDialogClip>();
        clip->textToDisplay = text;
        clip->localizationId = key;
        return clip;
    }
    void Play() {
        director->Play();
        runtime->StepFrames(1, kFrame);
    }
    void Frames(int count) { runtime->StepFrames(count, kFrame); }
    DialogBalloon* Shown() const { return dynamic_cast<DialogBalloon*>(character->GetBalloon()); }
    static bool Closing(const DialogBalloon* balloon) {
        return balloon != nullptr && balloon->BalloonAnimator()->GetBool("Close");
    }

    BalloonTemplates templates;
    engine::TimelineAsset timeline;
    engine::PlayableDirector* director = nullptr;
    Character* character = nullptr;
    BalloonManager* manager = nullptr;
    SubtitleManager* subtitles = nullptr;
    CinematicDialogTrack* track = nullptr;
    std::vector<std::pair<std::string, std::string>> lines;
};

TEST_F(DialogueTrackTest, APausingLineHoldsTheTimelineUntilTheTap) {
    Line(1.0, "", "greeting");
    Play();
    Frames(10);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->GetText(), "Hello");
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{{"Froggy", "Hello"}}));
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    const double held = director->time;
    Frames(20);
    EXPECT_EQ(director->time, held) << "held past the clip's end";
    EXPECT_FALSE(Closing(Shown()));

    KTN::GameEventSystem::Events().dialogSkipped.Invoke();
    EXPECT_TRUE(Closing(Shown()));
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    Frames(10);
    EXPECT_GT(director->time, held + 0.5);
    EXPECT_EQ(lines.size(), 1u) << "a closed line never shows again";
}

TEST_F(DialogueTrackTest, ATutorialHintLineNamesItsButtonAndSideOnTheBalloonItOpens) {
    manager->Parameters.extraDialogBalloons.push_back({"Hint", templates.Make<TutorialHintBalloon>("Hint")});
    CinematicDialogClip* clip = Line(1.0, "", "greeting");
    clip->overrideBalloonType = true;
    clip->balloonTemplateIndex = 0;
    clip->hintButtonName = "TutorialKeyBox";
    clip->TutorialBalloonSide = TutorialBalloonSide::BottomLeft;
    std::vector<std::string> named;
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::GameEventSystem::Events().tutorialHintBalloonOpened.AddListener(
            KTN::Listener::Of([&named](const std::string& name) { named.push_back(name); }));
    }
    Play();
    Frames(12);
    auto* hint = dynamic_cast<TutorialHintBalloon*>(Shown());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->hintButtonName, "TutorialKeyBox");
    EXPECT_EQ(hint->Side, TutorialBalloonSide::BottomLeft);
    EXPECT_EQ(named, std::vector<std::string>{"TutorialKeyBox"}) << "announced once, with the clip's button";
}

TEST_F(DialogueTrackTest, AnInGameLineGoesOnWithTheTimelineAndClosesAtItsClipsEnd) {
    auto* controller = engine::SceneObject::Create("Cinematics")->AddComponent<CineDirectorController>();
    controller->inGameCine = true;
    Line(1.0, "", "greeting");
    Play();
    Frames(11);
    engine::Ref<DialogBalloon> shown = Shown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    EXPECT_FALSE(shown->pausesGame);
    Frames(3);
    EXPECT_TRUE(shown) << "open while its clip lasts";
    Frames(6);
    EXPECT_FALSE(shown) << "closed at the clip's end";
}

TEST_F(DialogueTrackTest, TextsAreLocalizedAndAMissingKeyIsMarked) {
    Line(0.5, "Raw words", "no.such.key");
    auto* multi = Line(2.0, "greeting%shared", "greeting");
    multi->multiBalloon = true;
    Play();
    Frames(5);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->GetText(), "Raw words {loca error}");
    KTN::GameEventSystem::Events().dialogSkipped.Invoke();
    Frames(20);
    CinematicDialogBehaviour* behaviour = multi->theBehaviour;
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->MultiBalloonTexts, (std::vector<std::string>{"Hello", "Second"}));
    EXPECT_TRUE(behaviour->isMultiText);
    EXPECT_EQ(Shown()->GetText(), "Hello") << "the balloon opens with the first text";
}

TEST_F(DialogueTrackTest, DestroyingTheTimelinePropsClosesEveryLineAndSubtitle) {
    auto* subtitle = Line(0.5, "", "greeting", 2.0);
    subtitle->TypeOfDialog = DialogBalloon::eTypeOfDialog::subtitle;
    subtitle->doesntPause = true;
    Line(0.8, "", "shared")->doesntPause = true;
    Play();
    Frames(9);
    EXPECT_TRUE(subtitles->IsOpened());
    EXPECT_EQ(subtitles->text->text, "Hello");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->GetText(), "Second");

    KTN::GameEventSystem::Events().destroyTimelineProps.Invoke();
    EXPECT_FALSE(subtitles->IsOpened());
    EXPECT_TRUE(Closing(Shown()));
}

}  // namespace

namespace {

// A 10 s timeline with an animatic clip at 1 s playing the 2 s "Videos/Clip.mp4" through the game's player.
class AnimaticTrackTest : public GameTestFixture {
protected:
    AnimaticTrackTest() {
        WriteContent("StreamingAssets/Videos/Clip.mp4", "video");
        WriteContent("StreamingAssets/Videos/Clip.mp4.video.json", R"({"duration": 2})");
    }
    void SetUp() override {
        GameTestFixture::SetUp();
        timeline.SetName("Intro");
        timeline.duration = 10.0;
        engine::SceneObject* object = engine::SceneObject::Create("CinematicDirector");
        director = object->AddComponent<engine::PlayableDirector>();
        director->playableAsset = &timeline;
        controller = object->AddComponent<CineDirectorController>();
        auto* track = timeline.CreateTrack<CinematicAnimaticTrack>("Video");
        clip = track->CreateClip<CinematicAnimaticClip>(1.0, 0.5).Asset<CinematicAnimaticClip>();
        clip->animaticName = "Videos/Clip.mp4";
        player = GameStart::Instance()->test;
        auto context = KTN::GameEventSystem::Context(this);
        KTN::GameEventSystem::Events().introFinished.AddListener(KTN::Listener::Of([this] { ++introEnds; }));
    }
    void Seconds(float seconds) { runtime->StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    engine::TimelineAsset timeline;
    engine::PlayableDirector* director = nullptr;
    CineDirectorController* controller = nullptr;
    CinematicAnimaticClip* clip = nullptr;
    TestAnimaticPlayer* player = nullptr;
    int introEnds = 0;
};

// The clip is given no director: it finds the scene's and says so once, naming its track and the director's
// object.
TEST_F(AnimaticTrackTest, TheClipHoldsTheTimelineWhileItsVideoPlaysOnce) {
    ASSERT_NE(player, nullptr);
    engine::LogCapture log;
    director->Play();
    Seconds(1.2f);
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    EXPECT_EQ(player->CurrentFile(), "Videos/Clip.mp4");
    Seconds(2.0f);
    EXPECT_EQ(director->state(), engine::PlayState::Paused) << "the video and its 0.5 s end";
    Seconds(1.0f);
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    EXPECT_TRUE(clip->theBehaviour->animaticPlayed);
    Seconds(3.0f);
    EXPECT_FALSE(player->IsPlaying()) << "played once";
    EXPECT_EQ(introEnds, 0);
    std::vector<std::string> warnings;  // the director's, exactly
    for (const engine::LogLine& line : log.Lines())
        if (line.type == engine::LogType::Warning && line.message.find("_director") != std::string::npos)
            warnings.push_back(line.message);
    EXPECT_EQ(warnings,
              std::vector<std::string>{"CinematicAnimaticTrack on CinematicDirector: _director not set"});
}

TEST_F(AnimaticTrackTest, AfterASkipTheVideosEndReportsTheCinematicsEnd) {
    controller->skipped = true;
    controller->playedCinematic = eCinematicToPlay::intro;
    director->Play();
    Seconds(1.2f);
    EXPECT_TRUE(controller->AnimaticIsPlayingDuringTimeline);
    Seconds(3.0f);
    EXPECT_FALSE(controller->AnimaticIsPlayingDuringTimeline);
    EXPECT_EQ(introEnds, 1);
}

}  // namespace

namespace {

// A 10 s timeline whose tracks in the group "Froggy" drive the character Froggy.
class PresentationTracksTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        timeline.SetName("Cine");
        timeline.duration = 10.0;
        director = engine::SceneObject::Create("CinematicDirector")->AddComponent<engine::PlayableDirector>();
        director->playableAsset = &timeline;
        froggy = engine::SceneObject::Create("Froggy");
        character = froggy->AddComponent<Character>();
        froggy->AddComponent<CinematicCharacter>();
        group = timeline.CreateTrack<engine::GroupTrack>("Froggy");
    }
    void At(double time) {
        if (director->state() != engine::PlayState::Playing) director->Play();
        director->SetTime(time);
    }

    engine::TimelineAsset timeline;
    engine::PlayableDirector* director = nullptr;
    engine::SceneObject* froggy = nullptr;
    Character* character = nullptr;
    engine::TrackAsset* group = nullptr;
};

// The clip's weight is set on the mixer as a blend would give it.
TEST_F(PresentationTracksTest, UnflattenGivesDepthOnlyAboveNinetyPercent) {
    auto* track = timeline.CreateTrack<CineUnflattenTrack>("Depth", group);
    engine::Material material;
    auto* asset = track->CreateClip<CineUnflattenClip>(0.0, 5.0).Asset<CineUnflattenClip>();
    asset->template_.isUnflatten = true;
    asset->template_.characterMaterial = &material;
    track->Bind(froggy, director);
    At(1.0);
    engine::Playable* mixer = director->GetMixer(track);
    ASSERT_NE(mixer, nullptr);
    struct Case {
        float weight;
        float depth;
        float outline;
    };
    for (const Case& c : {Case{0.95f, 1.0f, 0.0f}, Case{0.9f, 0.0005f, 0.03f}, Case{0.0f, 0.0005f, 0.03f}}) {
        mixer->SetInputWeight(0, c.weight);
        mixer->GetBehaviour()->MixFrame(*mixer, engine::FrameData{}, director->GetGenericBinding(track));
        EXPECT_FLOAT_EQ(froggy->GetTransform()->localScale.z, c.depth) << c.weight;
        EXPECT_FLOAT_EQ(material.GetFloat("_OutlineWidth"), c.outline) << c.weight;
    }
    EXPECT_TRUE(character->autoEyeBlinkEnabled) << "no clip weighs: blinking comes back";
}

TEST_F(PresentationTracksTest, ExpressionsBlendFromTheStartFaceOrBetweenTwoClips) {
    auto* track = timeline.CreateTrack<CineCharacterExpressionTrack>("Face", group);
    FacialExpression smile, frown, surprise;
    smile.settings->mouthSmile = 100.0f;
    frown.settings->mouthSulk = 100.0f;
    for (FacialExpression* face : {&smile, &frown, &surprise})
        track->CreateClip<CineCharacterExpressionClip>(0.0, 5.0)
            .Asset<CineCharacterExpressionClip>()
            ->template_.facialExpression = face;
    track->Bind(froggy, director);
    auto start = std::make_shared<FacialExpression::Settings>();
    start->mouthSulk = 40.0f;
    character->SetCurrentFacialExpressionSettings(start);
    At(1.0);
    engine::Playable* mixer = director->GetMixer(track);
    ASSERT_NE(mixer, nullptr);
    const auto mix = [&](float a, float b, float c) {
        mixer->SetInputWeight(0, a);
        mixer->SetInputWeight(1, b);
        mixer->SetInputWeight(2, c);
        mixer->GetBehaviour()->MixFrame(*mixer, engine::FrameData{}, director->GetGenericBinding(track));
        return character->GetCurrentFacialExpressionSettings();
    };
    auto face = mix(0.5f, 0.0f, 0.0f);
    ASSERT_TRUE(face);
    EXPECT_FLOAT_EQ(face->mouthSmile, 50.0f) << "halfway from the start face";
    EXPECT_FLOAT_EQ(face->mouthSulk, 20.0f);
    face = mix(0.25f, 0.75f, 0.0f);
    EXPECT_FLOAT_EQ(face->mouthSmile, 25.0f) << "75 % of the way from the first clip's face to the second's";
    EXPECT_FLOAT_EQ(face->mouthSulk, 75.0f);
    engine::LogCapture log;
    mix(0.2f, 0.2f, 0.2f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "More than two expressions to blend on character Froggy"), 1);
    EXPECT_FALSE(mix(0.0f, 0.0f, 0.0f)) << "no clip: no face";
}

TEST_F(PresentationTracksTest, PropsShowOnlyAtFullWeightAndGoWithTheTimelinesProps) {
    character->leftHand = engine::SceneObject::Create("LeftHand", froggy->GetTransform())->GetTransform();
    engine::SceneObject* cup = engine::SceneObject::Create("Cup");
    cup->SetScene(runtime->Scenes().TemplateScene());
    auto* track = timeline.CreateTrack<CineCharacterPropsTrack>("Hands", group);
    track->CreateClip<CineCharacterPropsClip>(0.0, 5.0)
        .Asset<CineCharacterPropsClip>()
        ->template_.leftHandProp = cup;
    track->Bind(froggy, director);
    At(1.0);
    engine::Playable* mixer = director->GetMixer(track);
    ASSERT_NE(mixer, nullptr);
    auto* props = mixer->GetBehaviour<CineCharacterPropsMixerBehaviour>();
    const auto mix = [&](float weight) {
        mixer->SetInputWeight(0, weight);
        props->MixFrame(*mixer, engine::FrameData{}, director->GetGenericBinding(track));
        return props->_currentLeftHandProp.Get();
    };
    EXPECT_EQ(mix(0.99f), nullptr) << "easing in";
    engine::Ref<engine::SceneObject> shown = mix(1.0f);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetTransform()->GetParent(), character->leftHand.Get());
    EXPECT_EQ(mix(1.0f), shown.Get()) << "one prop a hand";
    EXPECT_EQ(mix(0.99f), nullptr);
    EXPECT_FALSE(shown) << "gone on the first frame below";
    ASSERT_NE(mix(1.0f), nullptr);
    KTN::GameEventSystem::Events().destroyTimelineProps.Invoke();
    EXPECT_EQ(props->_currentLeftHandProp.Get(), nullptr);
    EXPECT_EQ(mix(1.0f), nullptr) << "no more props for this graph";
}

TEST_F(PresentationTracksTest, TheLastPauseAnimationClipPlaysOnAfterItsEnd) {
    auto* track = timeline.CreateTrack<PauseAnimationSetterTrack>("Pose", group);
    engine::AnimationClip wave, bow, sit;
    auto* first = track->CreateClip<PauseAnimationSetterClip>(1.0, 1.0).Asset<PauseAnimationSetterClip>();
    first->AnimationToPlay = &wave;
    first->extraAnimations = {&bow};
    auto* second = track->CreateClip<PauseAnimationSetterClip>(3.0, 1.0).Asset<PauseAnimationSetterClip>();
    second->AnimationToPlay = &sit;
    track->Bind(froggy, director);
    At(1.5);
    EXPECT_TRUE(first->template_.hasMigrated);
    EXPECT_EQ(first->template_.clips, (std::vector<const engine::AnimationClip*>{&wave, &bow}));
    auto* mixer = director->GetMixer(track)->GetBehaviour<PauseAnimationSetterMixerBehaviour>();
    ASSERT_NE(mixer->lastInputPlayed, nullptr);
    EXPECT_EQ(mixer->lastInputPlayed->clips.front(), &wave);
    At(3.5);
    EXPECT_EQ(mixer->lastInputPlayed->clips.front(), &sit);
    At(8.0);
    EXPECT_EQ(mixer->inputToPlay->clips.front(), &sit) << "the last clip plays on";
}

}  // namespace
