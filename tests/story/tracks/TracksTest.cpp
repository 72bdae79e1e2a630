/*
 * Checks the tracks that move characters and the camera, fade the screen, blend materials, play
 * sounds and turn a character's look, along with cinematic characters and animation props. Most
 * tests place clips on the fixture's timeline, bind a target and write times with At, then compare
 * the scene with values worked out from the clip weights. Where exact weights or curves matter,
 * they call the behaviours and mixers directly, on a graph of their own or on none. Changes to a
 * timeline that has already played are followed by a stop, so the next At starts afresh.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/AnimationPropsSettings.h"
#include "app/effects/CameraGroup.h"
#include "app/effects/CameraShaker.h"
#include "app/effects/ShakeParameters.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "engine/Camera.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/PlayableDirector.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFX.h"
#include "level/LevelComposition.h"
#include "story/AnimationProp.h"
#include "story/AnimationsPropsManager.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/CinematicCharacter.h"
#include "story/tracks/CameraTracks.h"
#include "story/tracks/LookAtTrack.h"
#include "story/tracks/MaterialTracks.h"
#include "story/tracks/NavMeshCharacterControlTrack.h"
#include "story/tracks/SoundTracks.h"

namespace {

// Compares each axis on its own with a tolerance of 0.0001. A value that is not a number makes the
// comparison false.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

// A timeline of 10 s on a director, evaluated by writing its time.
class TracksTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        timeline.SetName("Cine");
        timeline.duration = 10.0;
        director = engine::SceneObject::Create("CinematicDirector")->AddComponent<engine::PlayableDirector>();
        director->playableAsset = &timeline;
    }
    // Leaves a playing director's graph in place and only moves the time, so behaviours keep their
    // state between calls. After a stop or a pause it calls Play first.
    void At(double time) {
        if (director->state() != engine::PlayState::Playing) director->Play();
        director->SetTime(time);
    }
    // The Character goes on first, so it is already there when the CinematicCharacter is added.
    // The look test gets it back through GetCharacter.
    CinematicCharacter* MakeCharacter(const std::string& name, engine::Transform* parent = nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent);
        object->AddComponent<Character>();
        return object->AddComponent<CinematicCharacter>();
    }

    engine::TimelineAsset timeline;
    engine::PlayableDirector* director = nullptr;
};

TEST_F(TracksTest, CharacterTracksBindOnChildrenKeepTheirFirstCharacterAndReportAMissingType) {
    // The group has no character of its own, only its child has one. Binding the group must
    // therefore end up with the child's component, which the binding check below compares.
    engine::SceneObject* group = engine::SceneObject::Create("Froggy");
    CinematicCharacter* froggy = MakeCharacter("Body", group->GetTransform());
    // This track has a clip over the whole timeline but is not bound. Playing it at 1.0 and 2.0
    // covers a character track with no character, which must not add an error either.
    auto* look = timeline.CreateTrack<CineLookAtTrack>("Look");
    look->CreateClip<CineLookAtClip>(0.0, 10.0).Asset<CineLookAtClip>()->direction =
        CineLookAtClip::lookAtDirection::east;
    auto* walk = timeline.CreateTrack<NavMeshCharacterControlTrack>("Walk");
    walk->Bind(group, director);
    EXPECT_EQ(director->GetGenericBinding(walk), froggy);

    engine::LogCapture log;
    auto* nowhere = timeline.CreateTrack<NavMeshCharacterControlTrack>("Nowhere");
    nowhere->Bind(engine::SceneObject::Create("Empty"), director);
    EXPECT_EQ(
        log.Count(engine::LogType::Error, "Custom track Nowhere couldn't bind CharacterBehaviour type."), 1);
    At(1.0);
    At(2.0);
    // Counts errors of any text, so the one reported while binding must be the only one after two
    // evaluations.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1) << "nothing per frame";

    // The base binding keeps the first character it took.
    CharacterTrackBehaviour behaviour;
    CinematicCharacter* other = MakeCharacter("Other");
    engine::Playable* unused = nullptr;
    (void)unused;
    EXPECT_TRUE(behaviour.BindCharacter(froggy));
    // The second call comes with a different character and must leave the first one in place.
    behaviour.BindCharacter(other);
    EXPECT_EQ(behaviour.characterBehaviour.Get(), froggy);
}

TEST_F(TracksTest, CameraControllerPlacesTheRigOnItsSceneAndBlendsItsZoom) {
    LevelComposition composition;
    // Scenes lie 50 apart, so scene index 2 starts at x = 100. The clip's own x of 3 is added to
    // that, which gives 103.
    composition.intro.spacingBetweenLocations = 50;
    auto* controller = engine::SceneObject::Create("Director")->AddComponent<CineDirectorController>();
    // Hands over the level's spacing before the timeline is evaluated, since the clip's scene
    // offset is worked out from it.
    controller->OnLevelReady(&composition);
    engine::SceneObject* rigObject = engine::SceneObject::Create("Rig");
    auto* rig = rigObject->AddComponent<CameraGroup>();
    rig->orthographicSize = 6.0f;
    auto* camera =
        engine::SceneObject::Create("Cam", rigObject->GetTransform())->AddComponent<engine::Camera>();
    rig->cameras = {camera};
    auto* track = timeline.CreateTrack<CineCameraControllerTrack>("Pan");
    engine::TimelineClip& clip = track->CreateClip<CineCameraControllerClip>(0.0, 8.0);
    // Easing over 4 s from 0 gives full weight at 5.0 and a weight of 0.25 at 1.0.
    clip.easeInDuration = 4.0;
    auto& settings = clip.Asset<CineCameraControllerClip>()->template_;
    settings.position = {3.0f, 1.0f};
    settings.zoomFactor = 2.0f;
    settings.sceneIndex = 2;
    director->SetGenericBinding(track, rig);
    At(5.0);
    EXPECT_TRUE(Near(rigObject->GetTransform()->GetPosition(), {103.0f, 1.0f, 0.0f}));
    // The zoom factor divides the rig's size: 6 / 2 = 3.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.0f);
    At(1.0);  // weight 0.25
    // The factor is blended from 1 toward 2: 1 + 0.25 * (2 - 1) = 1.25, so the size is 6 / 1.25 =
    // 4.8.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.0f / 1.25f);
    // The position is blended from the origin, where the rig began, and not from where the
    // evaluation at 5.0 left it: 103 * 0.25 = 25.75.
    EXPECT_TRUE(Near(rigObject->GetTransform()->GetPosition(), {103.0f * 0.25f, 0.25f, 0.0f}));
}

TEST_F(TracksTest, FaderMixesColoursAndShakerShakesOnlyAtFullWeight) {
    auto* rig = engine::SceneObject::Create("Rig")->AddComponent<CameraGroup>();
    rig->cameraMask = engine::SceneObject::Create("Mask")->AddComponent<engine::Image>();
    auto* fader = timeline.CreateTrack<CineCameraFaderTrack>("Fade");
    // The clips run from 0 to 4, 3 to 7 and 8 to 10. The first two overlap between 3 and 4, and
    // nothing is active between 7 and 8. The first and third keep the default colour, black.
    fader->CreateClip<CineCameraFaderClip>(0.0, 4.0);
    fader->CreateClip<CineCameraFaderClip>(3.0, 4.0).Asset<CineCameraFaderClip>()->template_.color =
        engine::Color::white;
    fader->CreateClip<CineCameraFaderClip>(8.0, 2.0).easeInDuration = 1.0;
    director->SetGenericBinding(fader, rig);
    At(3.5);  // black and white cross-fading over their 1 s overlap: 0.5 each
    EXPECT_EQ(rig->cameraMask->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    At(8.25);  // black easing in at 0.25
    // The weight missing to 1 goes to the transparent default, so alpha is 0.25 and black stays
    // black.
    EXPECT_EQ(rig->cameraMask->color, (engine::Color{0.0f, 0.0f, 0.0f, 0.25f}));
    At(7.5);
    EXPECT_EQ(rig->cameraMask->color, engine::Color::clear) << "no clip: the transparent default";

    // A shaker mixer whose inputs never reach full weight starts no shaker; one at full weight does.
    auto* camera = engine::SceneObject::Create("Cam")->AddComponent<engine::Camera>();
    // From here the mixer is built by hand, because its input weights can then be set to exact
    // values.
    engine::PlayableGraph graph(director);
    engine::Playable* mixer = graph.Create<CineCameraShakerMixerBehaviour>(2);
    KTN::ShakeParameters shake;
    // A long duration keeps the shake from ending by itself, so its end below can come only from
    // the weight.
    shake.duration = 1000;
    engine::Playable* first = graph.Create<CineCameraShakerBehaviour>();
    first->GetBehaviour<CineCameraShakerBehaviour>()->ShakeParameters = &shake;
    graph.Connect(first, mixer, 0);
    graph.Connect(graph.Create<CineCameraShakerBehaviour>(), mixer, 1);
    auto* shakerMixer = mixer->GetBehaviour<CineCameraShakerMixerBehaviour>();
    // The two weights add up to 1, yet neither input reaches 1 alone. The last pair, 0.99 and
    // 0.01, shows that nearly full is not enough.
    for (float weight : {0.25f, 0.5f, 0.99f}) {
        mixer->SetInputWeight(0, weight);
        mixer->SetInputWeight(1, 1.0f - weight);
        shakerMixer->MixFrame(*mixer, {}, camera);
        EXPECT_FALSE(shakerMixer->cineShaker) << weight;
    }
    mixer->SetInputWeight(0, 1.0f);
    mixer->SetInputWeight(1, 0.0f);
    shakerMixer->MixFrame(*mixer, {}, camera);
    // Ends the test if no shaker was started, because the next line reads from it.
    ASSERT_TRUE(shakerMixer->cineShaker);
    EXPECT_EQ(shakerMixer->cineShaker->shakeCount(), 1);
    mixer->SetInputWeight(0, 0.5f);
    shakerMixer->MixFrame(*mixer, {}, camera);
    EXPECT_FALSE(shakerMixer->cineShaker) << "the weight dropped: stopped and destroyed";
}

TEST_F(TracksTest, NavigationFollowsItsEasedCurveHoldsBetweenClipsAndSkipsToTheLatestTarget) {
    NavMeshCharacterControlBehaviour walk;
    engine::TimelineClip clip;
    clip.duration = 4.0;
    clip.easeInDuration = 1.0;
    walk.clip = &clip;
    // Key times are fractions of the clip: easing of 1 s in 4 s puts the middle key at 0.25.
    // During the easing the speed grows evenly from zero, so only half the distance of steady
    // travel is covered: 0.25 / 2 = 0.125. The last key is the end of the path.
    walk.BuildCurve();
    ASSERT_EQ(walk.theCurve.keys().size(), 3u);
    EXPECT_EQ(walk.theCurve.keys()[1].time, 0.25f);
    EXPECT_EQ(walk.theCurve.keys()[1].value, 0.125f);
    EXPECT_EQ(walk.theCurve.keys()[2].value, 1.0f);
    // The path is filled in by hand instead of being built, so the length has to agree with the
    // corners: from x = 0 to x = 8 is 8.
    walk.thePath.corners = {{0.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}};
    walk.pathLength = 8.0f;
    glm::vec3 next;
    // The curve gives 0.125 at a quarter of the clip, and 0.125 * 8 = 1 along the path.
    EXPECT_TRUE(Near(walk.PositionOnPath(walk.theCurve.Evaluate(0.25f), next), {1.0f, 0.0f, 0.0f}))
        << "one eighth of the way at 1 s";

    engine::LogCapture log;
    // With no target the path cannot be built: the call returns false and leaves one warning.
    NavMeshCharacterControlBehaviour untargeted;
    EXPECT_FALSE(untargeted.BuildPath());
    EXPECT_EQ(
        log.Count(engine::LogType::Warning, "Target point has not been set in NavMeshCharacterControlClip"),
        1);

    // Start equal to target: placed there at once.
    CinematicCharacter* froggy = MakeCharacter("Froggy");
    auto* track = timeline.CreateTrack<NavMeshCharacterControlTrack>("Walk");
    // The clips below find their start and target by object name, so each point needs a name of
    // its own.
    auto point = [](const char* name, glm::vec3 at) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform()->SetPosition(at);
        return object;
    };
    point("Spot", {4.0f, 0.0f, 2.0f});
    point("T2", {1.0f, 0.0f, 1.0f});
    point("T6", {6.0f, 0.0f, 6.0f});
    point("T4", {3.0f, 0.0f, 3.0f});
    auto add = [&](double start, double duration, const char* from, const char* to) {
        // The reference leads into the clip's own template, so the settings below are stored in
        // the asset and are used when the graph is made.
        auto& behaviour = track->CreateClip<NavMeshCharacterControlClip>(start, duration)
                              .Asset<NavMeshCharacterControlClip>()
                              ->template_;
        behaviour.startObject.sceneObjectName = from;
        behaviour.targetObject.sceneObjectName = to;
        behaviour.useWorldPosition = true;
    };
    // The clips are added out of time order: 1 to 2, 5 to 6, then 3 to 4. After the skip, T6 shows
    // that the latest end decides, as the clip added last leads to T4.
    add(1.0, 1.0, "T2", "T2");
    add(5.0, 1.0, "T6", "T6");
    add(3.0, 1.0, "T4", "T4");
    director->SetGenericBinding(track, froggy);
    At(1.5);
    EXPECT_TRUE(Near(froggy->GetTransform()->GetPosition(), {1.0f, 0.0f, 1.0f}));
    // 2.5 lies in the gap between the clips ending at 2 and starting at 3, so no clip is active.
    At(2.5);
    EXPECT_TRUE(Near(froggy->GetTransform()->GetPosition(), {1.0f, 0.0f, 1.0f})) << "held at the last target";
    // The skip moves the character during the event itself, as no time is written between it and
    // the check.
    KTN::GameEventSystem::Events().cinematicSkipped.Invoke();
    EXPECT_TRUE(Near(froggy->GetTransform()->GetPosition(), {6.0f, 0.0f, 6.0f})) << "the clip ending last";
}

TEST_F(TracksTest, MaterialTracksBlendWithTheDefaultAndGiveItBackOnARebind) {
    auto material = std::make_unique<engine::Material>();
    // The value of 1 is the default that the track blends with and has to give back.
    material->SetFloat("_Alpha", 1.0f);
    engine::SceneObject* froggy = engine::SceneObject::Create("Froggy");
    auto* renderer = froggy->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material.get());
    auto* track = timeline.CreateTrack<TimelineMaterialParametersTrack>("Appear");
    track->CreateClip<TimelineMaterialParametersClip>(0.0, 4.0).easeInDuration = 4.0;
    track->Bind(froggy, director);
    At(1.0);
    // After 1 s of a 4 s ease-in the weight is 0.25. The clip's own value is 0, so the result is
    // 0.75 * 1 + 0.25 * 0.
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Alpha"), 0.75f);
    // Just before the end at 4.0, where the weight is 0.99975 and about 0.00025 of the default
    // remains, within the tolerance.
    At(3.999);
    EXPECT_NEAR(renderer->material()->GetFloat("_Alpha"), 0.0f, 1e-3f);
    At(5.0);
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Alpha"), 1.0f) << "after the clip, the default";

    // Moves back into the clip, where the weight is 0.5, so the value is away from its default
    // when the binding changes. Otherwise the rebind would have nothing to restore.
    At(2.0);
    engine::SceneObject* other = engine::SceneObject::Create("Other");
    other->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material.get());
    director->SetGenericBinding(track, other);
    At(2.0);
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Alpha"), 1.0f) << "a rebind writes the default back";

    // The blend itself.
    timeline.CreateTrack<TimelineMaterialParametersTrack>("Blend");
    engine::PlayableGraph graph(director);
    // This mixer has no behaviour. It serves only to hold the two input weights that the blend
    // reads.
    engine::Playable* mixer = graph.Create(nullptr, 2);
    KTN::MaterialParameter base;
    base.name = "_Alpha";
    base.floatValue = 1.0f;
    KTN::MaterialParameter value = base;
    value.floatValue = 0.5f;
    // The weights add up to 1.2. Two times 0.6 * 0.5 makes 0.6, while a default share of 1 - 1.2 =
    // -0.2 would have pulled the result down to 0.4.
    mixer->SetInputWeight(0, 0.6f);
    mixer->SetInputWeight(1, 0.6f);
    EXPECT_FLOAT_EQ(BlendMaterialParameter(*mixer, base, {{0, &value}, {1, &value}}).floatValue, 0.6f)
        << "0.6 + 0.6 takes no default share";
    KTN::MaterialParameter colour;
    colour.name = "_Color";
    colour.parameterType = KTN::MaterialParameter::EPameterType::Color;
    colour.colorValue = {0.2f, 0.4f, 0.6f, 1.0f};
    KTN::MaterialParameter red = colour;
    red.colorValue = engine::Color::red;
    // A weight this small counts as none, so the default colour comes back exactly, without a
    // trace of red.
    mixer->SetInputWeight(0, 0.0005f);
    EXPECT_EQ(BlendMaterialParameter(*mixer, colour, {{0, &red}}).colorValue, colour.colorValue);

    engine::LogCapture log;
    auto* blocks = timeline.CreateTrack<TimelineMaterialPropertyBlockTrack>("Blocks");
    blocks->CreateClip<TimelineMaterialPropertyBlockClip>(0.0, 10.0);
    // The new track was added after the director had played. Stopping makes the next At call Play
    // again, with that track included.
    director->Stop();
    // The object has no renderer and so no material. The error names both the object and the
    // parameter that could not be applied.
    blocks->Bind(engine::SceneObject::Create("Bare"), director);
    At(1.0);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "TimelineMaterialPropertyBlockMixerBehaviour: Could not find any material on Bare to "
                        "apply _Alpha"),
              1);
}

TEST_F(TracksTest, MusicWithoutMusicStillReportsAndALoopingSoundStopsAtItsClipsEndOnly) {
    int musicEvents = 0;
    // The context ties the listener added next to the fixture, which is what the unregistering at
    // the end of the test goes by.
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().timelineMusicPlay.AddListener(
        KTN::Listener::Of([&musicEvents] { ++musicEvents; }));
    auto* music = timeline.CreateTrack<TimelineMusicTrack>("Music");
    // The clip is given no music, yet the event is still expected once.
    music->CreateClip<TimelineMusicClip>(0.0, 2.0);
    KTN::SFX loop;
    loop.loop = true;
    auto* sounds = timeline.CreateTrack<TimeLineSFXTrack>("Sounds");
    sounds->CreateClip<TimeLineSFXClip>(1.0, 2.0).Asset<TimeLineSFXClip>()->template_.sfx = &loop;
    At(1.5);
    EXPECT_EQ(musicEvents, 1);
    // The behaviour of the first clip is reached through the track's mixer. It belongs to the
    // running graph, so the director must not be stopped while the pointer is in use.
    auto* sound = director->GetMixer(sounds)->GetInput(0)->GetBehaviour<TimeLineSFXBehaviour>();
    EXPECT_TRUE(sound->playing);
    // The director is resumed before At, which then finds it playing and keeps the same graph. The
    // clip runs from 1 to 3, so 2.5 is still inside it and the loop has to go on.
    director->Pause();
    director->Resume();
    At(2.5);
    EXPECT_FALSE(sound->played) << "a pause does not stop it";
    At(3.5);
    EXPECT_TRUE(sound->played);
    EXPECT_EQ(musicEvents, 1) << "once a graph";
    // The listener holds a reference to a local counter, so it must be removed before the test
    // returns.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

TEST_F(TracksTest, LookAtBlendsDirectionsMirrorsAndRestoresOnAJumpBack) {
    CinematicCharacter* froggy = MakeCharacter("Froggy");
    // The targets lie one unit from the character: east is (3, 0, 3) and north is (2, 0, 4).
    froggy->GetTransform()->SetPosition({2.0f, 0.0f, 3.0f});
    Character* visual = froggy->GetCharacter();
    auto* track = timeline.CreateTrack<CineLookAtTrack>("Look");
    auto add = [track](double start, double duration,
                       CineLookAtClip::lookAtDirection direction) -> engine::TimelineClip& {
        engine::TimelineClip& clip = track->CreateClip<CineLookAtClip>(start, duration);
        clip.Asset<CineLookAtClip>()->direction = direction;
        return clip;
    };
    add(0.0, 4.0, CineLookAtClip::lookAtDirection::east).easeInDuration = 2.0;
    add(3.0, 1.0, CineLookAtClip::lookAtDirection::north);
    director->SetGenericBinding(track, froggy);
    // Weight does not shorten the look direction of a single clip. If it were scaled by 0.2, the
    // target would be at x = 2.2 and not 3.
    At(0.4);  // weight 0.2: still fully east
    EXPECT_TRUE(Near(visual->lookAtTarget, {3.0f, 0.0f, 3.0f}));
    // The mean of the two targets, (3, 0, 3) and (2, 0, 4), is (2.5, 0, 3.5).
    At(3.5);  // east and north at 0.5 each
    EXPECT_TRUE(Near(visual->lookAtTarget, {2.5f, 0.0f, 3.5f}));
    // Goes to the end and clears the target by hand, so the value found after jumping back to 5.0
    // must have been written again. No clip is active at 5.0, and both earlier ones ended at 4.
    At(10.0);
    visual->lookAtTarget = glm::vec3(0.0f);
    At(5.0);
    EXPECT_TRUE(Near(visual->lookAtTarget, {3.0f, 0.0f, 3.0f})) << "the first of the clips that ended at 4 s";

    engine::LogCapture log;
    // Without a character the result is the zero vector together with one warning.
    EXPECT_EQ(CineLookAtClip::GetLookAtTargetForCharacter(nullptr, CineLookAtClip::lookAtDirection::east),
              glm::vec3(0.0f));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Character may be null in LookAt track"), 1);

    engine::TimelineClip& mirror = add(8.0, 1.0, CineLookAtClip::lookAtDirection::east);
    mirror.Asset<CineLookAtClip>()->scaleX = -1.0f;
    // The mirror clip was added after the director had played, so a stop is needed for the next At
    // to play with it. That clip starts only at 8, well after the 1.0 used here.
    director->Stop();
    At(1.0);
    EXPECT_EQ(froggy->GetTransform()->localScale.x, -1.0f) << "mirrored before its clip too";
}

TEST_F(TracksTest, CinematicCharactersBlendTheirFaceAndKeepTheirCinematicSpeed) {
    CinematicCharacter* froggy = MakeCharacter("Froggy");
    froggy->SetAttention(0.25f);
    EXPECT_FLOAT_EQ(froggy->BlendFactor(), 0.25f) << "a quarter from To toward From";
    // Read before the first move, because that move replaces it.
    const float base = froggy->Speed();
    froggy->CinematicMoveTo({1.0f, 0.0f, 1.0f}, 2.5f);
    // A speed of 0 leaves the cinematic speed from the earlier move in place. The last check makes
    // sure that 2.5 was not the speed from the start, which would make the result say nothing.
    froggy->CinematicMoveTo({2.0f, 0.0f, 1.0f}, 0.0f);
    EXPECT_EQ(froggy->Speed(), 2.5f);
    EXPECT_NE(base, 2.5f);
}

TEST_F(TracksTest, ReleasingAPropRemovesItsOwnEntryAndALevelClearDestroysAll) {
    engine::SceneObject* prefab = engine::SceneObject::Create("Cup");
    AnimationPropsSettings settings;
    settings.propTemplate = prefab;
    settings.id = "cup";
    // Both props come from the same settings and so share the id "cup". Releasing the first must
    // take out that entry and not the other one with the same id.
    AnimationProp* first = AnimationsPropsManager::CreateProp(settings);
    AnimationProp* second = AnimationsPropsManager::CreateProp(settings);
    AnimationsPropsManager::ReleaseProp(first, glm::vec3(0.0f));
    EXPECT_EQ(AnimationsPropsManager::GetProp(settings, true), second) << "the live one stays listed";
    const engine::Ref<AnimationProp> secondShown = second;  // a raw pointer may not be read once destroyed
    const uint64_t secondId = second->GetInstanceId();      // its address may be reused by the fresh one
    KTN::GameEventSystem::Events().onClearLevel.Invoke();
    // One frame passes before the reference is checked, so that the destruction asked for by the
    // event can take effect.
    runtime->StepFrames(1, 0.1f);
    EXPECT_FALSE(secondShown);
    // With no live prop left the same call yields a new one. The ids are compared because they
    // still tell the two apart after the old prop is gone.
    AnimationProp* fresh = AnimationsPropsManager::GetProp(settings, true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetInstanceId(), secondId);
}

}  // namespace
