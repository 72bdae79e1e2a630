/*
 * Checks one tick box by itself: Init shows the hint and hides both signs, a tap swaps them and
 * reports the node to its window, and DisableSign hides the sign again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestFixture.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "minigames/CheckIn/CheckInNode.h"
#include "minigames/MinigameTestSupport.h"

namespace {

// Records the nodes its form reports.
class FormWindow : public minigametest::TestWindow {
public:
    void NodeClick(CheckInNode* node) override { clicks.push_back(node); }
    // Plain pointers in the order of the taps; the scene holds the nodes.
    std::vector<CheckInNode*> clicks;
};

using CheckInNodeTest = GameTestFixture;

TEST_F(CheckInNodeTest, ANodeShowsItsMarksAndReportsEveryTap) {
    engine::SceneObject* object = engine::SceneObject::Create("Node");
    auto* node = object->AddComponent<CheckInNode>();
    node->CheckBoxHint = engine::SceneObject::Create("Hint", object->GetTransform());
    node->Sign = engine::SceneObject::Create("Sign", object->GetTransform());
    node->TopSign = engine::SceneObject::Create("TopSign", object->GetTransform());
    node->Button = object->AddComponent<engine::Button>();
    auto* window = engine::SceneObject::Create("Form")->AddComponent<FormWindow>();
    // Init comes after the fields are filled, because it shows or hides the three children and
    // connects the button. No frame is stepped, so the effects checked below happen within the
    // calls themselves.
    node->Init(window);
    EXPECT_TRUE(node->CheckBoxHint->ActiveSelf());
    EXPECT_FALSE(node->Sign->ActiveSelf());
    EXPECT_FALSE(node->TopSign->ActiveSelf());
    EXPECT_FALSE(node->Checked);
    node->Button->onClick.Invoke();
    EXPECT_TRUE(node->Checked);
    EXPECT_FALSE(node->CheckBoxHint->ActiveSelf());
    EXPECT_TRUE(node->Sign->ActiveSelf() && node->TopSign->ActiveSelf());
    node->Button->onClick.Invoke();
    EXPECT_EQ(window->clicks, (std::vector<CheckInNode*>{node, node})) << "the button stays reachable";
    node->DisableSign();
    EXPECT_FALSE(node->Sign->ActiveSelf());
}

}  // namespace
