/*
 * Checks what lookups return and in which order: objects by tag, templates by folder, components
 * by final, base or interface type, and scene loads by request. Objects are made with
 * SceneObject::Create without naming a scene, yet the fixture's runtime finds them, so a Runtime
 * has to be alive first. Most expectations compare whole vectors, so a changed order fails just as
 * a missing entry does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestTypes.h"
#include "engine/Canvas.h"
#include "engine/DebugGui.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

class SceneQueries : public ::testing::Test {
protected:
    void SetUp() override { datatest::RegisterDataTestTypes(); }
    Runtime runtime{datatest::FixtureDir()};
};

}  // namespace

TEST_F(SceneQueries, ObjectsByTagAreTheActiveOnesInCreationOrder) {
    SceneObject* first = SceneObject::Create("First");
    SceneObject* hidden = SceneObject::Create("Hidden");
    SceneObject* second = SceneObject::Create("Second");
    for (SceneObject* o : {first, hidden, second}) o->tag = "MainCanvas";
    // The inactive object sits between the two active ones, so the result must skip it and still
    // keep the order of the others.
    hidden->SetActive(false);
    EXPECT_EQ(runtime.FindObjectWithTag("MainCanvas"), first);
    EXPECT_EQ(runtime.FindObjectsWithTag("MainCanvas"), (std::vector<SceneObject*>{first, second}));
    EXPECT_EQ(runtime.FindObjectWithTag("CineCanvas"), nullptr);
}

TEST_F(SceneQueries, TheTemplatesOfAFolderLeaveItsSettingsAssetsOut) {
    const std::vector<SceneObject*> templates = runtime.GetResources().LoadAllTemplates("Templates");
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0]->GetName(), "Customer");
    // The folder holds the settings asset used by the scene file tests, and an asset of that kind
    // is not a template, so the list is empty instead of holding a null.
    EXPECT_TRUE(runtime.GetResources().LoadAllTemplates("Parameters").empty());
}

TEST_F(SceneQueries, LoadsEndInRequestOrderWhileALaterOneMayBeReadyFirst) {
    std::vector<std::string> activated;
    // The builders stand in for scene files and record the moment of activation. They hold a
    // reference to the vector, which is therefore declared before them.
    for (const char* path : {"Scenes/Slow", "Scenes/Quick"})
        runtime.Scenes().RegisterBuilder(path,
                                         [&activated](Scene& scene) { activated.push_back(scene.name); });
    runtime.Scenes().SetLoadFrames("Scenes/Slow", 3);
    auto slow = runtime.Scenes().LoadSceneAsync("Scenes/Slow", LoadSceneMode::Additive);
    auto quick = runtime.Scenes().LoadSceneAsync("Scenes/Quick", LoadSceneMode::Additive);
    // Queued behind both loads, so it cannot finish until they have.
    auto release = runtime.Scenes().UnloadUnusedAssets();
    runtime.Step(0.1f);
    // 0.9 is the mark of a load that is ready but not yet activated. Quick reaches it in one
    // frame, while Slow, set to take 3 frames, is still below it.
    EXPECT_FLOAT_EQ(quick->progress, 0.9f);
    EXPECT_LT(slow->progress, 0.9f);
    EXPECT_FALSE(quick->isDone) << "held by the earlier load";
    EXPECT_FALSE(release->isDone);
    // With the step above this makes four frames, enough for Slow's three and for the operations
    // waiting behind it.
    runtime.StepFrames(3, 0.1f);
    EXPECT_TRUE(release->isDone);
    // The scene's name is the last part of its path, and Slow comes first although Quick was ready
    // earlier.
    EXPECT_EQ(activated, (std::vector<std::string>{"Slow", "Quick"}));
}

TEST_F(SceneQueries, DebugLabelsLastForTheFrameTheyWereDrawnIn) {
    DebugGui::Label({0, 0, 100, 20}, "Blocked");
    ASSERT_EQ(DebugGui::LabelsThisFrame().size(), 1u);
    EXPECT_EQ(DebugGui::LabelsThisFrame()[0].text, "Blocked");
    // Stepping the runtime empties the label list, so labels have to be read before the next step.
    runtime.Step(0.1f);
    EXPECT_TRUE(DebugGui::LabelsThisFrame().empty());
}

// Lookups by a final type read the kind record where a component has one, and cast where it has none (a
// component added as a plain one), so every way of adding finds the same components.
TEST_F(SceneQueries, ComponentsOfAFinalTypeAreFoundHoweverTheyWereAdded) {
    SceneObject* object = SceneObject::Create("Panel");
    EXPECT_EQ(object->GetComponent<Transform>(), object->GetTransform());
    EXPECT_EQ(object->GetComponent<RectTransform>(), nullptr);
    // Passing a unique_ptr to the base class hides the concrete type from AddComponent and hands
    // the component over to the object. The raw pointer returned is kept for the comparisons
    // below.
    Component* plain = object->AddComponent(std::unique_ptr<Component>(std::make_unique<RectTransform>()));
    auto* typed = object->AddComponent<RectTransform>();
    // With two matches the single lookup gives the one added first, here the one whose type was
    // hidden.
    EXPECT_EQ(object->GetComponent<RectTransform>(), plain);
    EXPECT_EQ(object->GetComponents<RectTransform>(),
              (std::vector<RectTransform*>{static_cast<RectTransform*>(plain), typed}));
    EXPECT_EQ(object->GetComponent<Canvas>(), nullptr);
}

TEST_F(SceneQueries, ComponentsOfABaseTypeAreFoundAmongComponentsOfManyTypes) {
    // The same types on two objects in other orders, one added with its type unknown: what a search learns
    // of a type on the first object must hold on the second.
    SceneObject* first = SceneObject::Create("First");
    auto* image = first->AddComponent<Image>();
    // Canvas and RectTransform are no Graphics; placed among the others, they check that a search
    // passes over them without stopping.
    first->AddComponent<Canvas>();
    auto* rich = first->AddComponent<RichText>();
    first->AddComponent<RectTransform>();
    auto* text = first->AddComponent<Text>();
    auto* raw = first->AddComponent<RawImage>();
    EXPECT_EQ(first->GetComponents<Graphic>(), (std::vector<Graphic*>{image, rich, text, raw}));
    EXPECT_EQ(first->GetComponents<TextGraphic>(), (std::vector<TextGraphic*>{rich, text}));
    // The interface is found by cast from the component: both text types implement it, while the
    // images do not appear.
    EXPECT_EQ(first->GetComponents<ILayoutElement>(), (std::vector<ILayoutElement*>{rich, text}));

    SceneObject* second = SceneObject::Create("Second");
    auto* secondText = second->AddComponent<Text>();
    second->AddComponent<RectTransform>();
    // The Image was added with its type known on the first object and is hidden here, so a result
    // remembered for one way of adding must not spoil the other.
    Component* plain = second->AddComponent(std::unique_ptr<Component>(std::make_unique<Image>()));
    second->AddComponent<Canvas>();
    EXPECT_EQ(second->GetComponents<Graphic>(),
              (std::vector<Graphic*>{secondText, static_cast<Image*>(plain)}));
    EXPECT_EQ(second->GetComponent<TextGraphic>(), secondText);
    EXPECT_EQ(second->GetComponent<RawImage>(), nullptr);
    // A search of the whole runtime joins the matches of both objects, in the order the objects
    // were made and, within one, the order of adding.
    EXPECT_EQ(runtime.FindObjectsOfType<ILayoutElement>(),
              (std::vector<ILayoutElement*>{rich, text, secondText}));
}
