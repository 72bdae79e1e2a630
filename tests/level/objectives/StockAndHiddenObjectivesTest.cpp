/*
 * Drives three kinds of objective through the events and clicks that the game would raise, then
 * reads whether they are finished and successful. The two stock objectives wait for a consumption
 * event and fail when it reports that something they watch has run out. The hidden-object
 * objective runs on time and taps: it reveals its objects after a delay, and tapping them moves
 * its gauge until it succeeds. The tests prepare an objective first and start the shift
 * afterwards, because settings and delays take effect from the shift's start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectiveFixture.h"
#include "app/ui/Pointable.h"
#include "engine/Transform.h"
#include "level/objectives/HiddenObjectObjective.h"
#include "level/objectives/StockObjectives.h"
#include "stations/ProductButton.h"

namespace {

class StockAndHiddenObjectivesTest : public ObjectiveFixture {
protected:
    // Writes the stock fields straight onto a fresh button, so a test can hand the event any state
    // without selling anything first. The scene object's name is what the cases match against the
    // objective's list.
    ProductButton* Button(const std::string& name, int quantity, bool hasStock = true) {
        auto* button = engine::SceneObject::Create(name)->AddComponent<ProductButton>();
        button->hasStock = hasStock;
        button->_currentQuantity = quantity;
        return button;
    }
};

TEST_F(StockAndHiddenObjectivesTest, TheLastItemOfANamedButtonFails) {
    struct Case {
        const char* emptied;
        int quantityLeft;
        bool hasStock;
        bool fails;
    };
    // Coffee and Tea are on the list below, so each fails at 0 left. The other three rows each
    // break one condition: Juice is not listed, one Coffee is still left, and the last Coffee
    // button has no stock to run out of.
    const std::vector<Case> cases = {
        {"Coffee", 0, true, true},  {"Tea", 0, true, true},      {"Juice", 0, true, false},
        {"Coffee", 1, true, false}, {"Coffee", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.emptied) + " " + std::to_string(c.quantityLeft));
        auto* objective = MakeObjective<KeepInStockObjective>();
        objective->productButtonNamesToKeepInStock = {"Coffee", "Tea"};
        StartOfShift();
        Events().productButtonConsumed.Invoke(Button(c.emptied, c.quantityLeft, c.hasStock));
        EXPECT_EQ(objective->IsFinished(), c.fails);
        EXPECT_FALSE(objective->IsSuccessfull());
        // The next round makes another objective in the same fixture, so this one is switched off
        // before the next event is raised.
        objective->GetSceneObject()->SetActive(false);
    }
}

TEST_F(StockAndHiddenObjectivesTest, SettingsNamesReplaceTheSceneListOnlyWhenNotEmpty) {
    KeepInStockObjectiveSettings settings;
    balancing.ObjectiveSettings = &settings;
    auto* objective = MakeObjective<KeepInStockObjective>();
    objective->productButtonNamesToKeepInStock = {"Coffee"};
    // ProductButtonNames is still empty at this first start, so the scene's Coffee stays while the
    // settings pointer is taken over all the same.
    StartOfShift();
    EXPECT_EQ(objective->productButtonNamesToKeepInStock, std::vector<std::string>{"Coffee"});
    EXPECT_EQ(objective->objectiveSettings, &settings);
    // The balancing data points at this same settings object, so changing it in place is enough
    // for the second start to replace Coffee with Tea.
    settings.ProductButtonNames = {"Tea"};
    StartOfShift();
    EXPECT_EQ(objective->productButtonNamesToKeepInStock, std::vector<std::string>{"Tea"});
    EXPECT_EQ(settings.GetObjectiveSteps(), 1);
}

TEST_F(StockAndHiddenObjectivesTest, ABarIngredientFailsOnlyWhenItReachesZero) {
    auto* objective = MakeObjective<BarIngridientsStockObjective>();
    StartOfShift();
    Events().barStockObjectiveEvent.Invoke(1);
    EXPECT_FALSE(objective->IsFinished());
    Events().barStockObjectiveEvent.Invoke(0);
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_FALSE(objective->IsSuccessfull());
}

// Three objects, shown 3 s of game time into the shift; each tap hides one with the progress sound and a
// message where it was; the third succeeds.
TEST_F(StockAndHiddenObjectivesTest, FindingEachHiddenObjectStepsToSuccess) {
    engine::SceneObject* holder = engine::SceneObject::Create("Hidden");
    // The holder stays inactive until the list, delay and gauge are filled in. An objective that
    // wakes with an empty list switches itself off, as the last test in this group shows.
    holder->SetActive(false);
    auto* objective = holder->AddComponent<HiddenObjectObjective>();
    objective->delay = 3000;
    std::vector<KTN::Pointable*> objects;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Object" + std::to_string(i));
        // The x coordinate is the object's index, so a recorded message position tells which
        // object it came from.
        object->GetTransform()->SetPosition({static_cast<float>(i), 2.0f, 0.0f});
        object->SetActive(false);
        objects.push_back(object->AddComponent<KTN::Pointable>());
        objective->objectsToFind.emplace_back(objects.back());
    }
    ObjectiveGauge* gaugeTemplate = GaugeTemplate();
    // With no tip offset the image's fill equals the bare progress, which lets the thirds be
    // compared directly.
    gaugeTemplate->fillTipOffset = 0.0f;
    objective->gauge = gaugeTemplate;
    holder->SetActive(true);
    std::vector<float> progress;
    std::vector<glm::vec3> messages;
    // Fill and position are read while the event is being raised, since both change again with the
    // next object found.
    Events().objectiveProgress.AddListener(KTN::Listener::Of([&](BaseObjective* const& o) {
                                               progress.push_back(o->Gauge()->progressImage->fillAmount());
                                               messages.push_back(o->MessagePosition());
                                           }),
                                           &raised);
    int found = 0;
    Events().hiddenObjectFound.AddListener(KTN::Listener::Of([&found](BaseObjective* const&) { ++found; }),
                                           &raised);
    StartOfShift();
    // A frame is 20 ms, so 145 frames reach 2.9 s, just short of the delay, and the next 10 reach
    // 3.1 s.
    Frames(145);
    EXPECT_FALSE(objects[0]->GetSceneObject()->ActiveSelf()) << "still hidden before 3 s";
    Frames(10);
    for (KTN::Pointable* object : objects) ASSERT_TRUE(object->GetSceneObject()->ActiveSelf());

    for (int i = 0; i < 3; ++i) {
        ClearSounds();
        objects[static_cast<size_t>(i)]->OnPointerClicked.Invoke();
        // The second tap on an object already found must not count: one sound per round and a
        // final count of 3, not 6, depend on it.
        objects[static_cast<size_t>(i)]->OnPointerClicked.Invoke();
        EXPECT_FALSE(objects[static_cast<size_t>(i)]->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(Played(progressed), 1) << i;
    }
    EXPECT_EQ(found, 3);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[0], 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(progress[1], 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(progress[2], 1.0f, 1e-5f);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(messages[i], glm::vec3(static_cast<float>(i), 2.0f, 0.0f));
    EXPECT_TRUE(objective->IsSuccessfull());
}

TEST_F(StockAndHiddenObjectivesTest, AHiddenObjectObjectiveWithoutObjectsSwitchesItselfOff) {
    auto* objective = MakeObjective<HiddenObjectObjective>();
    // Already off before the shift starts, so the start that follows finds nothing to run and the
    // objective neither fails nor succeeds.
    EXPECT_FALSE(objective->GetSceneObject()->ActiveSelf());
    StartOfShift();
    EXPECT_FALSE(objective->IsFinished());
}

}  // namespace
