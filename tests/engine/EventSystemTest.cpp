/*
 * Checks which interface element lies on top at a point and which handlers hear the pointer events
 * that follow. Hit rules are tested by raycasting directly into small layouts. Event rules are
 * tested by injecting pointer input, running one frame for each action and comparing a shared log
 * with the exact order expected. The recorder components write into that log, which belongs to the
 * fixture and so outlives a destroyed target.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"

using namespace engine;

namespace {

// Writes every pointer event it hears into a shared log as "<object>:<event>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // Keeps the pointer without owning the list, so several recorders can write to one list and
    // the order between objects is preserved.
    explicit Recorder(std::vector<std::string>* into) : log(into) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData& d) override {
        Note("down");
        pressedAt = d.pressPosition;
    }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(PointerEventData& d) override {
        Note("drag");
        // Overwritten by each drag event, so a test reads the movement of the last one.
        lastDelta = d.delta;
    }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }

    glm::vec2 pressedAt{0.0f}, lastDelta{0.0f};

private:
    // The expected logs and the filter in Presses rely on this "name:event" form.
    void Note(const char* what) { log->push_back(GetSceneObject()->GetName() + ":" + what); }
    std::vector<std::string>* log;
};

class EventSystemTest : public InterfaceFixture {
protected:
    void SetUp() override { root = MakeCanvas("Root"); }
    // Relies on the hits being sorted with the topmost first. An empty result becomes "none", so
    // no element should have that name.
    std::string TopAt(glm::vec2 point) {
        const auto hits = EventSystem::current().RaycastAll(point);
        return hits.empty() ? "none" : hits.front().object->GetName();
    }
    // Adds a recorder on each call, so an object recorded twice logs its events twice.
    Recorder* Record(SceneObject* object) { return object->AddComponent<Recorder>(&log); }
    Input& input() { return runtime.GetInput(); }
    void Frame() { runtime.Step(0.1f); }
    // Each pointer action runs its own frame, so a press and its release are not handled in the
    // same step.
    void Down(glm::vec2 p) {
        input().InjectPointerDown(p);
        Frame();
    }
    void Move(glm::vec2 p) {
        input().InjectPointerMove(p);
        Frame();
    }
    void Up(glm::vec2 p) {
        input().InjectPointerUp(p);
        Frame();
    }
    // The log without hover events.
    std::vector<std::string> Presses() const {
        // Filtered into a new list with the order kept, so the full log is still there for tests
        // that check hovering.
        std::vector<std::string> out;
        for (const std::string& entry : log)
            if (entry.find(":enter") == std::string::npos && entry.find(":exit") == std::string::npos)
                out.push_back(entry);
        return out;
    }

    SceneObject* root = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, RaycastRanksAndHitRules) {
    struct Case {
        const char* name;
        std::function<void(EventSystemTest&, SceneObject*)> build;
        glm::vec2 offset;  // from the screen's centre
        const char* top;
    };
    const Case cases[] = {
        {"higher sorting order wins, whatever the creation order",
         [](EventSystemTest& t, SceneObject*) {
             // The canvas with order 10 is built first, so the expected result cannot come from
             // the later canvas being on top.
             t.MakeElement("High", t.MakeCanvas("Ten", 10), {100, 100});
             t.MakeElement("Low", t.MakeCanvas("Zero", 0), {100, 100});
         },
         {0, 0},
         "High"},
        {"later sibling over earlier, child over parent",
         [](EventSystemTest& t, SceneObject* r) {
             t.MakeElement("Child", t.MakeElement("First", r, {100, 100}), {50, 50});
             // Reaches from -10 to 90 and so covers the centre, where it beats the child too: a
             // later sibling lies above everything inside an earlier one.
             t.MakeElement("Second", r, {100, 100}, {40, 0});
         },
         {0, 0},
         "Second"},
        {"the child where the later sibling does not reach",
         [](EventSystemTest& t, SceneObject* r) {
             t.MakeElement("Child", t.MakeElement("First", r, {100, 100}), {50, 50});
             // Shifted to cover 10 to 110, so the point at -5 misses it. What remains there is the
             // child, which lies over its parent.
             t.MakeElement("Second", r, {100, 100}, {60, 0});
         },
         {-5, 0},
         "Child"},
        {"raycast target off lets the one below be hit",
         [](EventSystemTest& t, SceneObject* r) {
             t.MakeElement("Below", r, {100, 100});
             // Has the same rectangle as the one below, so the flag alone decides which is hit.
             t.MakeElement("Above", r, {100, 100})->GetComponent<Image>()->raycastTarget = false;
         },
         {0, 0},
         "Below"},
        {"a group not blocking raycasts takes its children out",
         [](EventSystemTest& t, SceneObject* r) {
             t.MakeElement("Below", r, {100, 100});
             SceneObject* group = t.MakeElement("Group", r, {100, 100}, {0, 0}, false);
             // The group's setting reaches the element inside it, although that element has no
             // group of its own.
             group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             t.MakeElement("Inside", group, {100, 100});
         },
         {0, 0},
         "Below"},
        {"a group that ignores a non-blocking parent blocks again",
         [](EventSystemTest& t, SceneObject* r) {
             SceneObject* outer = t.MakeElement("Outer", r, {100, 100}, {0, 0}, false);
             outer->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             SceneObject* inner = t.MakeElement("Inner", outer, {100, 100}, {0, 0}, false);
             // Cuts the inner group off from the outer one, so its own untouched setting counts
             // again.
             inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
             t.MakeElement("Inside", inner, {100, 100});
         },
         {0, 0},
         "Inside"},
        {"outside a mask nothing under it is hit",
         [](EventSystemTest& t, SceneObject* r) {
             SceneObject* mask = t.MakeElement("Mask", r, {100, 100});
             mask->AddComponent<Mask>();
             // The content reaches 200 from the centre, so the point at 150 lies inside it but
             // outside the mask, which reaches 50.
             t.MakeElement("Content", mask, {400, 400});
         },
         {150, 0},
         "none"},
        {"inside the mask the content is hit",
         [](EventSystemTest& t, SceneObject* r) {
             SceneObject* mask = t.MakeElement("Mask", r, {100, 100});
             mask->AddComponent<Mask>();
             // The same layout as in the row before, but 40 is within the mask. The content is
             // then hit before the mask's own image, as it is the child.
             t.MakeElement("Content", mask, {400, 400});
         },
         {40, 0},
         "Content"},
        {"a canvas whose hit tester is off takes no hits",
         [](EventSystemTest& t, SceneObject* r) {
             // Turned off before the image is added, and the canvas itself stays enabled: drawing
             // and taking hits are separate switches.
             r->GetComponent<CanvasHitTester>()->SetEnabled(false);
             t.MakeElement("Image", r, {100, 100});
         },
         {0, 0},
         "none"},
        {"a nested canvas answers to the root's hit tester",
         [](EventSystemTest& t, SceneObject* r) {
             SceneObject* nested = t.MakeElement("Nested", r, {100, 100}, {0, 0}, false);
             // Only a Canvas is added here, with no hit tester beside it, so the hit has to come
             // through the root's.
             nested->AddComponent<Canvas>();
             t.MakeElement("Image", nested, {100, 100});
         },
         {0, 0},
         "Image"},
        {"a disabled canvas takes no hits",
         [](EventSystemTest& t, SceneObject* r) {
             r->GetComponent<Canvas>()->SetEnabled(false);
             t.MakeElement("Image", r, {100, 100});
         },
         {0, 0},
         "none"},
        {"an inactive image is not hit",
         [](EventSystemTest& t, SceneObject* r) {
             t.MakeElement("Below", r, {100, 100});
             // The later sibling would win if it were active. Once it is inactive, the earlier one
             // answers.
             t.MakeElement("Hidden", r, {100, 100})->SetActive(false);
         },
         {0, 0},
         "Below"},
        {"outside every element",
         [](EventSystemTest& t, SceneObject* r) {
             // The image reaches 50 from the centre, so 51 is just past its edge.
             t.MakeElement("Image", r, {100, 100});
         },
         {51, 0},
         "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own runtime, gone at the end of the round, so elements of one row
        // cannot be hit in the next. The fixture's canvas is not used; a new one is made for each
        // row.
        Runtime fresh;
        SceneObject* canvas = MakeCanvas("Root");
        c.build(*this, canvas);
        EXPECT_EQ(TopAt(FromCentre(c.offset)), c.top);
    }
}

TEST_F(EventSystemTest, RaycastsSeeAParentMovedOrReplacedSinceTheLastOne) {
    SceneObject* panel = MakeElement("Panel", root, {400, 400}, {0, 0}, false);
    MakeElement("Child", panel, {100, 100});
    EXPECT_EQ(TopAt(FromCentre({0, 0})), "Child");
    // No frame runs between this write and the raycasts, so they have to notice the parent's move
    // by themselves. The child goes along and then covers 250 to 350.
    panel->GetTransform()->localPosition.x += 300.0f;
    EXPECT_EQ(TopAt(FromCentre({0, 0})), "none");
    EXPECT_EQ(TopAt(FromCentre({300, 0})), "Child");
    DestroyImmediate(panel);
    // A new panel may be given the memory of the one just destroyed. Positions remembered by
    // address would then be those of the old panel, and repeating the round gives that more
    // chances to show.
    for (int i = 0; i < 3; ++i) {
        // Covers the centre but is expected not to be hit: an element made with false as the last
        // argument takes no hits itself.
        SceneObject* again = MakeElement("Again", root, {400, 400}, {0, 0}, false);
        MakeElement("Other", again, {100, 100}, {-200, 0});
        EXPECT_EQ(TopAt(FromCentre({0, 0})), "none");
        EXPECT_EQ(TopAt(FromCentre({-200, 0})), "Other");
        DestroyImmediate(again);
    }
}

TEST_F(EventSystemTest, PointerOverInterfaceFollowsThePointer) {
    MakeElement("Image", root, {100, 100});
    // The image ends at 50, so the pointer starts well outside. The answer comes from the last
    // frame's pointer handling, which is why each move runs one.
    Move(FromCentre({200, 0}));
    EXPECT_FALSE(EventSystem::current().IsPointerOverInterface());
    Move(FromCentre({0, 0}));
    EXPECT_TRUE(EventSystem::current().IsPointerOverInterface());
}

TEST_F(EventSystemTest, PressAndReleaseInPlaceGivesDownUpClick) {
    SceneObject* target = MakeElement("Target", root, {200, 200});
    Recorder* recorder = Record(target);
    Down(FromCentre({0, 0}));
    Move(FromCentre({5, 0}));  // under the drag threshold
    Up(FromCentre({5, 0}));
    EXPECT_EQ(Presses(), (Log{"Target:down", "Target:up", "Target:click"}));
    // The press position stays where the button went down, though the pointer has moved 5 since.
    EXPECT_EQ(recorder->pressedAt, FromCentre({0, 0}));
    EXPECT_EQ(EventSystem::current().currentSelected(), nullptr) << "a recorder is no control";
}

TEST_F(EventSystemTest, DragPastTheThresholdGivesNoClick) {
    SceneObject* target = MakeElement("Target", root, {200, 200});
    Recorder* recorder = Record(target);
    Down(FromCentre({0, 0}));
    // One move past the threshold gives both beginDrag and the first drag in the same frame. The
    // next move gives a drag alone.
    Move(FromCentre({30, 0}));
    Move(FromCentre({40, 0}));
    // The pointer is still over the dragged element, so it receives the drop as well, between its
    // own up and endDrag. The click is left out because a drag took place.
    Up(FromCentre({40, 0}));
    EXPECT_EQ(Presses(), (Log{"Target:down", "Target:beginDrag", "Target:drag", "Target:drag", "Target:up",
                              "Target:drop", "Target:endDrag"}));
    // Movement since the previous frame, 40 - 30, and not the distance from the press.
    EXPECT_EQ(recorder->lastDelta, glm::vec2(10.0f, 0.0f));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerWhileDragging) {
    SceneObject* from = MakeElement("From", root, {100, 100}, {-200, 0});
    SceneObject* to = MakeElement("To", root, {100, 100}, {200, 0});
    Record(from);
    Record(to);
    Move(FromCentre({-200, 0}));
    Down(FromCentre({-200, 0}));
    // One move jumps from one element to the other. Hovering is updated first, so exit and enter
    // come before beginDrag, while the drag events stay with the element that was pressed.
    Move(FromCentre({200, 0}));
    // The release is split: up and endDrag go to the pressed element, drop goes to the one under
    // the pointer.
    Up(FromCentre({200, 0}));
    Move(FromCentre({0, 300}));
    EXPECT_EQ(log, (Log{"From:enter", "From:down", "From:exit", "To:enter", "From:beginDrag", "From:drag",
                        "From:up", "To:drop", "From:endDrag", "To:exit"}));
}

// A pointer resting over nothing is not raycast again until it moves or a button acts: what comes under
// it is entered then, as a finger that has lifted touches nothing.
TEST_F(EventSystemTest, ARestingPointerOverNothingFindsWhatCameOnlyWhenItMovesOrPresses) {
    Move(FromCentre({0, 300}));
    // Appears right under the pointer. The two frames that follow bring no input, so nothing is
    // entered.
    Record(MakeElement("Late", root, {100, 100}, {0, 300}));
    Frame();
    Frame();
    EXPECT_TRUE(log.empty());
    // One pixel of movement is enough to look again.
    Move(FromCentre({0, 301}));
    EXPECT_EQ(log, (Log{"Late:enter"}));
    log.clear();
    // Moves off the first element after the log was cleared, so its exit opens the next expected
    // list.
    Move(FromCentre({0, -300}));
    Record(MakeElement("Pressed", root, {100, 100}, {0, -300}));
    Frame();
    // The press makes the pointer look again before it acts, so enter comes ahead of down in the
    // same frame.
    Down(FromCentre({0, -300}));
    Up(FromCentre({0, -300}));
    EXPECT_EQ(log, (Log{"Late:exit", "Pressed:enter", "Pressed:down", "Pressed:up", "Pressed:click"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerUpTheParents) {
    SceneObject* outer = MakeElement("Outer", root, {200, 200});
    SceneObject* inner = MakeElement("Inner", outer, {200, 200}, {0, 0}, false);
    // The hit lands here, on an element without a recorder, and goes up to the first parent that
    // has one. The outer recorder hears nothing, since the search stops there.
    MakeElement("Leaf", inner, {100, 100});
    Record(outer);
    Record(inner);
    Record(inner);  // both handlers of the nearest object hear it
    Down(FromCentre({0, 0}));
    Up(FromCentre({0, 0}));
    EXPECT_EQ(Presses(),
              (Log{"Inner:down", "Inner:down", "Inner:up", "Inner:up", "Inner:click", "Inner:click"}));
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhileInteractable) {
    SceneObject* panel = MakeElement("Panel", root, {300, 300});
    // Sits behind the button as a witness: a click that the button let through would show up in
    // the log as the panel's.
    Record(panel);
    SceneObject* object = MakeElement("Button", panel, {200, 200});
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    // The id is kept because it is what removes this listener at the end.
    const size_t id = button->onClick.AddListener([&] { ++clicks; });
    auto tap = [&] {
        Down(FromCentre({0, 0}));
        Up(FromCentre({0, 0}));
    };
    tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::current().currentSelected(), object);

    struct Case {
        const char* name;
        std::function<void(bool)> block;
    };
    // Placed on the parent, so switching it off has to reach the button below it.
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    const Case cases[] = {
        {"button", [&](bool off) { button->interactable = !off; }},
        {"group", [&](bool off) { group->interactable = !off; }},
    };
    for (const Case& c : cases) {
        c.block(true);
        // Emptied so that the search further down sees this round's events alone.
        log.clear();
        tap();
        EXPECT_EQ(clicks, 1) << c.name;
        EXPECT_EQ(TopAt(FromCentre({0, 0})), "Button") << c.name << ": still hit";
        EXPECT_TRUE(std::find(log.begin(), log.end(), "Panel:click") == log.end())
            << c.name << ": the click goes no further up";
        // Switched back on so that the next row tests its own switch alone. It also leaves both on
        // for the last tap, where the removed listener is then the sole reason the count stays at
        // 1.
        c.block(false);
    }
    button->onClick.RemoveListener(id);
    tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DestroyedPressTargetGetsNoRelease) {
    SceneObject* target = MakeElement("Target", root, {200, 200});
    Record(target);
    Down(FromCentre({0, 0}));
    // Hidden first and then destroyed with no delay, while the button is still held. The frame
    // after it gives the runtime its chance to carry this out before the release arrives.
    target->SetActive(false);
    runtime.RequestDestroy(target, 0.0f);
    Frame();
    Up(FromCentre({0, 0}));
    // The down entry was written before the object went away. Neither up nor click may follow it.
    EXPECT_EQ(Presses(), (Log{"Target:down"}));
}

}  // namespace
