/*
 * Checks how RebindTracks ties timeline tracks to scene objects by name. A track goes by the name
 * of its parent, which is a group or the timeline itself, and is bound on the PlayableDirector to
 * the active object of that name; trackBindings keeps the names that were found. The fixture
 * builds the timeline and the director but no target objects, so a test decides what is found by
 * creating, hiding or destroying them before the call. A later call looks up the director and the
 * objects again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/TimelineAsset.h"
#include "story/cinematics/DirectorController.h"

using engine::SceneObject;
using engine::TrackAsset;

namespace {

// The abstract controller made concrete, as each of the game's directors does.
struct StoryDirector : DirectorController {};

// A timeline "Intro": a top-level track, two tracks in the group "Hero", one in the group "Ghost".
class DirectorControllerTest : public ::testing::Test {
protected:
    DirectorControllerTest() {
        timeline.SetName("Intro");
        camera = timeline.CreateTrack<engine::ActivationTrack>("Camera");
        engine::TrackAsset* heroGroup = timeline.CreateTrack<engine::GroupTrack>("Hero");
        walk = timeline.CreateTrack<engine::ActivationTrack>("Walk", heroGroup);
        face = timeline.CreateTrack<engine::ActivationTrack>("Face", heroGroup);
        haunt = timeline.CreateTrack<engine::ActivationTrack>(
            "Haunt", timeline.CreateTrack<engine::GroupTrack>("Ghost"));
        // A plain track is not bound (only custom, animation and activation tracks are).
        plain = timeline.CreateTrack("Plain", heroGroup);
        SceneObject* object = SceneObject::Create("CinematicDirector");
        director = object->AddComponent<engine::PlayableDirector>();
        // The controller is not handed a timeline; it works on the one its director holds.
        director->playableAsset = &timeline;
        controller = object->AddComponent<StoryDirector>();
    }

    // Declared first, so the runtime exists before the constructor creates objects and is
    // destroyed after the timeline.
    engine::Runtime runtime;
    engine::TimelineAsset timeline;
    TrackAsset* camera = nullptr;
    TrackAsset* walk = nullptr;
    TrackAsset* face = nullptr;
    TrackAsset* haunt = nullptr;
    TrackAsset* plain = nullptr;
    engine::PlayableDirector* director = nullptr;
    StoryDirector* controller = nullptr;
};

TEST_F(DirectorControllerTest, TracksBindToTheActiveObjectNamedByTheirParent) {
    SceneObject* intro = SceneObject::Create("Intro");
    // The inactive "Hero" is created first, so a search that took the first match by name alone
    // would bind the wrong object.
    SceneObject::Create("Hero")->SetActive(false);
    SceneObject* hero = SceneObject::Create("Hero");
    SceneObject::Create("Ghost")->SetActive(false);

    engine::LogCapture log;
    controller->RebindTracks();
    EXPECT_EQ(director->GetGenericBinding(camera), intro) << "a top-level track is named by its timeline";
    EXPECT_EQ(director->GetGenericBinding(walk), hero);
    EXPECT_EQ(director->GetGenericBinding(face), hero);
    EXPECT_EQ(director->GetGenericBinding(haunt), nullptr) << "an inactive object is not found";
    EXPECT_EQ(director->GetGenericBinding(plain), nullptr);
    // One error in all: "Ghost" is reported, while the plain track stays unbound without a word.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Director controller couldn't find an object named 'Ghost'"),
              1);

    std::vector<std::string> names;
    for (auto& [name, object] : controller->trackBindings) names.push_back(name);
    // Three bound tracks give two names, as Walk and Face share "Hero". The order is by name; in
    // track order "Intro" would come first, because of Camera.
    EXPECT_EQ(names, (std::vector<std::string>{"Hero", "Intro"}));
}

TEST_F(DirectorControllerTest, EachRebindingStartsAfreshAndFindsTheDirectorAgain) {
    SceneObject* hero = SceneObject::Create("Hero");
    controller->RebindTracks();
    EXPECT_EQ(controller->trackBindings.count("Hero"), 1u);

    engine::DestroyImmediate(hero);
    SceneObject* newHero = SceneObject::Create("Hero");
    engine::DestroyImmediate(director);
    // Without a director the call leaves trackBindings alone: the "Hero" entry of the first call
    // is still there, although its object has been destroyed.
    controller->RebindTracks();
    EXPECT_EQ(controller->Director(), nullptr);
    EXPECT_EQ(controller->trackBindings.count("Hero"), 1u) << "without a director nothing changes";

    auto* replacement = controller->GetSceneObject()->AddComponent<engine::PlayableDirector>();
    replacement->playableAsset = &timeline;
    // Capturing starts here, so the errors of the earlier calls are not counted.
    engine::LogCapture log;
    controller->RebindTracks();
    EXPECT_EQ(controller->Director(), replacement);
    EXPECT_EQ(replacement->GetGenericBinding(walk), newHero);
    // The entry has been replaced; one carried over from the first call would still refer to the
    // destroyed object.
    EXPECT_EQ(controller->trackBindings.at("Hero").Get(), newHero);
    EXPECT_EQ(controller->trackBindings.count("Intro"), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2) << "Intro and Ghost are missing";
}

}  // namespace
