/*
 * Checks how pointables receive pointer events: tests inject moves, presses and releases at world
 * positions, step a frame and compare the names that the pointables' listeners wrote down. Taken
 * empties that record, so a check sees only what happened since the previous one. Other tests
 * cover the blocker bits, the registration list, the hitbox check, the development status display
 * and the back key, which acts on popups and the main screen.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/shell/EscapeInputCheck.h"
#include "app/ui/MorvanePointerManager.h"
#include "app/ui/Pointable.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/DebugGui.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/debug/CheatMessages.h"
#include "meta/mainscreen/MainScreenController.h"

using KTN::Pointable;
using KTN::PointerManager;

namespace {

// The game's pointer manager seen through an orthographic camera at the origin (half height 5 world
// units on the 1080 x 1920 screen), with pointables whose events are written down by name.
class Pointer : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
        manager = engine::SceneObject::Create("Pointer")->AddComponent<MorvanePointerManager>();
        // Screen projects through this same camera, so an injected position leads back to the
        // world point the test named.
        manager->myCamera = camera;
        // Mouse behaviour is the default here; with touch on, a release also brings an exit and
        // the expected lists would differ.
        runtime->GetInput().touchSupported = false;
    }
    // Builds a pointable whose five events are recorded as "name kind", for example "A enter". The
    // object is inactive while the component gets its priority and listeners, so all of that is in
    // place when it goes live.
    Pointable* Make(const std::string& name, glm::vec3 position, bool overridePriority = false,
                    int priority = 0) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->SetActive(false);
        auto* pointable = object->AddComponent<Pointable>();
        pointable->overridePriority = overridePriority;
        pointable->priority = priority;
        // Only the first entry spells out std::pair: it fixes the element type, which the plain
        // braced entries then take.
        for (auto [event, kind] : {std::pair{&pointable->OnPointerEnter, "enter"},
                                   {&pointable->OnPointerExit, "exit"},
                                   {&pointable->OnPointerPressed, "pressed"},
                                   {&pointable->OnPointerReleased, "released"},
                                   {&pointable->OnPointerClicked, "clicked"}})
            event->AddListener(
                [this, name, kind = std::string(kind)] { events.push_back(name + " " + kind); });
        object->SetActive(true);
        return pointable;
    }
    glm::vec2 Screen(glm::vec2 world) const {
        return glm::vec2(camera->WorldToScreenPoint(glm::vec3(world, 0)));
    }
    // Like Press and Release, steps one frame after the injection, so the resulting events are
    // already recorded on return.
    void MoveTo(glm::vec2 world) {
        runtime->GetInput().InjectPointerMove(Screen(world));
        runtime->Step(0.1f);
    }
    void Press(glm::vec2 world) {
        runtime->GetInput().InjectPointerDown(Screen(world));
        runtime->Step(0.1f);
    }
    void Release(glm::vec2 world) {
        runtime->GetInput().InjectPointerUp(Screen(world));
        runtime->Step(0.1f);
    }
    std::vector<std::string> Taken() { return std::exchange(events, {}); }

    engine::Camera* camera = nullptr;
    MorvanePointerManager* manager = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(Pointer, AnyOwnerBitStopsEveryEventAndThePendingOnesComeOnceItClears) {
    Make("A", {0, 0, 0});
    // Each bit is tried alone. A round ends with the pointer at (2, 2), off the pointable, so the
    // next one can begin with an enter again.
    for (int bit : {1, 2, 4, 8, 16, 32, 64, 128}) {
        SCOPED_TRACE(bit);
        manager->BlockFor(bit);
        MoveTo({0, 0});
        EXPECT_EQ(Taken(), Events{});
        // The pointer does not move again after the block is lifted; the enter must come from its
        // current position in the next frame.
        manager->UnblockFor(bit);
        runtime->Step(0.1f);
        EXPECT_EQ(Taken(), Events{"A enter"});
        manager->BlockFor(bit);
        MoveTo({2, 2});
        EXPECT_EQ(Taken(), Events{});
        manager->UnblockFor(bit);
        runtime->Step(0.1f);
        EXPECT_EQ(Taken(), Events{"A exit"});
    }
}

TEST_F(Pointer, PriorityFirstThenTheSmallestZAndTiesToTheLastRegistered) {
    struct Side {
        float z;
        bool overridePriority;
        int priority;
    };
    struct Case {
        const char* name;
        Side a, b;  // registered in that order
        const char* picked;
    };
    // A is registered before B in each row. In the third, A wins at z 2 against 1 because only it
    // overrides priority. In the last, both have priority 5 and B is expected although A has the
    // smaller z, 1 against 2.
    const Case cases[] = {{"smaller z", {1, false, 0}, {2, false, 0}, "A"},
                          {"equal z", {1, false, 0}, {1, false, 0}, "B"},
                          {"priority over depth", {2, true, 5}, {1, false, 0}, "A"},
                          {"higher priority", {1, true, 7}, {1, true, 5}, "A"},
                          {"priority that does not beat competes on depth", {1, true, 5}, {2, true, 5}, "B"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pointable* a = Make("A", {0, 0, c.a.z}, c.a.overridePriority, c.a.priority);
        Pointable* b = Make("B", {0, 0, c.b.z}, c.b.overridePriority, c.b.priority);
        MoveTo({0.1f, 0.1f});
        EXPECT_EQ(Taken(), Events{std::string(c.picked) + " enter"});
        // Both pointables go before the next row makes its own A and B, and Taken drops whatever
        // the move away recorded, so rows do not affect each other.
        engine::DestroyImmediate(a->GetSceneObject());
        engine::DestroyImmediate(b->GetSceneObject());
        MoveTo({2, 2});
        Taken();
    }
}

TEST_F(Pointer, AReleaseCountsAsAClickOnlyWithinTheGrownHitboxOfThePressedPointable) {
    struct Case {
        const char* name;
        float releaseX;     // the hitbox spans -0.5 to 0.5, grown by half a unit each side while pressed
        Events afterPress;  // the slide and the release
    };
    // Pressed, the hitbox reaches from -1 to 1. A release at 0.8 is therefore inside, and sliding
    // there raises no exit; 1.5 is outside, which gives an exit and neither a release nor a click.
    const Case cases[] = {{"just past the edge", 0.8f, {"A released", "A clicked"}},
                          {"slid off", 1.5f, {"A exit"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pointable* a = Make("A", {0, 0, 0});
        MoveTo({0, 0});
        Press({0, 0});
        // Taking the enter and the press here leaves only the slide and the release for the
        // comparison with afterPress.
        EXPECT_EQ(Taken(), (Events{"A enter", "A pressed"}));
        MoveTo({c.releaseX, 0});
        Release({c.releaseX, 0});
        EXPECT_EQ(Taken(), c.afterPress);
        EXPECT_FALSE(a->isPressed()) << "cleared at the release";
        engine::DestroyImmediate(a->GetSceneObject());
        MoveTo({2, 2});
        Taken();
    }
}

TEST_F(Pointer, OnTouchTheReleaseAlsoExitsAndAnInterfaceElementUnderThePointerBlocksOnlyTheClick) {
    runtime->GetInput().touchSupported = true;
    Make("A", {0, 0, 0});
    MoveTo({0, 0});
    Press({0, 0});
    Release({0, 0});
    // The order matters: on touch the exit comes between the release and the click, so a click
    // listener runs when the pointable has already been left.
    EXPECT_EQ(Taken(), (Events{"A enter", "A pressed", "A released", "A exit", "A clicked"}));

    runtime->GetInput().touchSupported = false;
    engine::SceneObject* ui = engine::SceneObject::Create("Overlay");
    ui->AddComponent<engine::RectTransform>();
    ui->AddComponent<engine::Canvas>()->UpdateRect();
    ui->AddComponent<engine::CanvasHitTester>();
    engine::SceneObject* cover = engine::SceneObject::Create("Cover", ui->GetTransform());
    auto* rect = cover->AddComponent<engine::RectTransform>();
    // Anchors from corner to corner stretch the cover over the whole canvas, so the pointer at the
    // world origin has an interface element above it.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    cover->AddComponent<engine::Image>();
    // The layout is brought up to date before the press, which is to meet the cover at its
    // stretched size.
    engine::Canvas::ForceUpdateAll();
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(Taken(), (Events{"A pressed", "A released"}));
}

TEST_F(Pointer, ThePointerIsReadUpToTheScreenEdgeAndNotBeyond) {
    // One pixel is 10 / 1920, about 0.005 world units, so x = 1081 still lies well inside the
    // hitbox placed here. The missing enter therefore comes from the screen limit and not from a
    // miss.
    const glm::vec2 edge = glm::vec2(camera->ScreenToWorldPoint({1080, 960, 0}));
    Make("A", {edge.x, edge.y, 0});
    runtime->GetInput().InjectPointerMove({1081, 960});
    runtime->Step(0.1f);
    EXPECT_EQ(Taken(), Events{});
    runtime->GetInput().InjectPointerMove({1080, 960});
    runtime->Step(0.1f);
    EXPECT_EQ(Taken(), Events{"A enter"});
}

TEST_F(Pointer, TheBlockerListNamesTheSetBitsAndTheLoadingBitFollowsTheLoadingEvents) {
    manager->BlockFor(PointerManager::Blocker_UI);
    manager->BlockFor(MorvanePointerManager::Loading);
    // Each name carries a leading space, even the first one, and no set bit gives an empty string.
    EXPECT_EQ(manager->GetBlockerList(), " Blocker_UI Loading");
    manager->UnblockFor(PointerManager::Blocker_UI);
    manager->UnblockFor(MorvanePointerManager::Loading);
    EXPECT_EQ(manager->GetBlockerList(), "");

    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // The end of a level already sets the loading bit, before any request to open the screen. The
    // close request clears it, and IsBlocked being false shows that no other bit stayed behind.
    events.levelFinished.Invoke();
    EXPECT_TRUE(manager->IsBlockedBy(MorvanePointerManager::Loading));
    events.requestCloseLoadingScreen.Invoke();
    EXPECT_FALSE(manager->IsBlocked());
    events.requestOpenLoadingScreen.Invoke();
    EXPECT_TRUE(manager->IsBlockedBy(MorvanePointerManager::Loading));
}

TEST_F(Pointer, RegisteringTwiceThrowsWithTheHierarchyPath) {
    engine::SceneObject* parent = engine::SceneObject::Create("A");
    engine::SceneObject* child = engine::SceneObject::Create("B", parent->GetTransform());
    // Adding the component to an active object registers it already, which makes the call by hand
    // below the second registration.
    auto* pointable = child->AddComponent<Pointable>();
    try {
        PointerManager::AddPointableObject(pointable);
        ADD_FAILURE() << "expected a throw";
    } catch (const std::exception& e) {
        // The path runs from the root down to the object, so two objects of the same name can be
        // told apart.
        EXPECT_STREQ(e.what(), "Already in pointable list : /A/B");
    }
    // The refused call must leave the list as it was, with a single entry.
    EXPECT_EQ(PointerManager::pointableObjects().size(), 1u);
}

TEST_F(Pointer, SanityCheckNamesEachInvalidHitboxFromTheLast) {
    Pointable* a = Make("A", {0, 0, 0});
    // The second hitbox has 0 as its third number and the third has -1 as its fourth; both count
    // as invalid, while the first passes. The check goes from the highest index down, so index 2
    // is reported before index 1.
    a->hitboxes = {{0, 0, 1, 1}, {0, 0, 0, 1}, {0, 0, 1, -1}};
    engine::LogCapture capture;
    a->SanityCheck();
    ASSERT_EQ(capture.Count(engine::LogType::Error), 2);
    EXPECT_EQ(capture.Lines()[0].message, "Hitbox[2] of 'A' is invalid.");
    EXPECT_EQ(capture.Lines()[1].message, "Hitbox[1] of 'A' is invalid.");
}

TEST_F(Pointer, APointableDestroyedWhilePressedIsForgottenAtTheRelease) {
    Pointable* a = Make("A", {0, 0, 0});
    MoveTo({0, 0});
    Press({0, 0});
    // The object disappears between press and release. The later release must raise nothing for
    // it, and the manager has to drop its entry from pressedObjects.
    engine::Destroy(a->GetSceneObject());
    runtime->Step(0.1f);
    Release({0, 0});
    EXPECT_EQ(Taken(), (Events{"A enter", "A pressed"}));
    EXPECT_TRUE(manager->pressedObjects.empty());
}

#if GAME_DEVELOPMENT
TEST_F(Pointer, PointableStatusShowsTheBlocksAndTogglesTheirLabel) {
    // The messages are static and outlive a test, so they are cleared here and again at the end to
    // keep the counts exact.
    CheatMessages::Clear();
    Make("A", {0, 0, 0});
    PointerManager::PointableStatus();
    ASSERT_EQ(CheatMessages::Messages().size(), 2u);
    EXPECT_EQ(CheatMessages::Messages()[0].text, "Blocking : Nothing");
    EXPECT_EQ(CheatMessages::Messages()[1].text, "Pointable count : 1");
    EXPECT_TRUE(manager->showBlocks);

    // Labels are read for the frame just stepped, so the GUI is enabled and the bit set before the
    // step.
    runtime->debugGuiEnabled = true;
    manager->BlockFor(PointerManager::Shop);
    runtime->Step(0.1f);
    const auto labels = engine::DebugGui::LabelsThisFrame();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, " Shop");
    ASSERT_NE(labels[0].style.background, nullptr);
    EXPECT_EQ(labels[0].style.background->GetPixel(0, 0).a, 64);
    CheatMessages::Clear();
}
#endif

TEST_F(Pointer, TheBackKeyClosesTheTopPopupOrLiftsTheMainScreensBlock) {
    engine::SceneObject* canvas = engine::SceneObject::Create("MainCanvas");
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject::Create("Back")->AddComponent<KTN::EscapeInputCheck>();
    auto* mainScreen = engine::SceneObject::Create("Main")->AddComponent<MainScreenController>();
    auto* lower = KTN::PopupManager::PopWindow(KTN::PopupManager::popupList()->dialogPopup);
    auto* upper = KTN::PopupManager::PopWindow(KTN::PopupManager::popupList()->dialogPopup);
    runtime->Step(0.1f);
    // A popup that refuses the back key also shields those below it: the stack keeps both and the
    // key is not passed on to the lower one.
    upper->closeOnBackButton = false;
    runtime->GetInput().InjectBack();
    runtime->Step(0.1f);
    EXPECT_EQ(KTN::PopupManager::stack().size(), 2u) << "the top popup keeps the back key";
    upper->closeOnBackButton = true;
    // One press closes one popup, so two presses empty a stack of two.
    for (int i = 0; i < 2; ++i) {
        runtime->GetInput().InjectBack();
        runtime->Step(0.1f);
    }
    EXPECT_TRUE(KTN::PopupManager::stack().empty());
    (void)lower;
    // Set only once the stack is empty, because open popups take the back key first.
    mainScreen->backButtonBlock = true;
    runtime->GetInput().InjectBack();
    runtime->Step(0.1f);
    EXPECT_FALSE(mainScreen->backButtonBlock);
}
