#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
}  // namespace engine
class CheckInNode;
class ClipboardList;
class ClipboardPenHolder;
class MinigameSlider;

// The pages of checklists; a read preset without a page says so and its plays fail to start.
class ClipboardMinigamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(ClipboardMinigamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    // One page: the number of its check boxes.
    struct PaperInfo {
        void Describe(engine::FieldVisitor& visitor);
        int NodeCount = 0;
    };
    // Top page first.
    std::vector<PaperInfo> Papers;
};

// One page of the stack: its fly-away animator (disabled until the page is sent away), its rectangle and
// the places of its check boxes in order.
class ClipboardList : public engine::Component {
public:
    ENGINE_TYPE(ClipboardList, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // Shows the first `signPlacesCount` places and hides the rest.
    void Init(int signPlacesCount);
    void FlyAway();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> Rect;
    std::vector<engine::Ref<engine::RectTransform>> SignPlaces;
};

// The animated pen: a signature or a tick at a world position.
class ClipboardPenHolder : public engine::Component {
public:
    ENGINE_TYPE(ClipboardPenHolder, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void ShowPointer(const glm::vec3& position, bool longSign);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> rect;
    std::string longSignStateName;
    std::string shortSignStateName;
};

// The clipboard minigame: the player ticks every box of the page on top; once the page is complete a
// slider shows, and swiping it sends the page away and brings the next one up. The last page's swipe ends
// the play with hearts by the time left.
class ClipboardMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(ClipboardMinigameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    // A page and its check boxes.
    struct ClipboardPage {
        ClipboardList* List = nullptr;
        std::vector<CheckInNode*> Nodes;
        // Makes the page's boxes tappable for the window.
        void Init(MiniGameWindow* miniGame);
        bool AllNodesChecked() const;
    };

    const std::type_info& PresetType() const override { return typeid(ClipboardMinigamePreset); }
    // The preset, then the pages. Throws, naming the preset or the window, when the preset has no page or
    // the window has fewer check box positions than the pages' boxes.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // Closes the hint, ticks with the pen, and readies the slider half a second after a complete page.
    void NodeClick(CheckInNode* node) override;
    // Hearts by the time left (every heart with the cheat); a play without a heart sends the customer away
    // in anger when `isAngryExitOnFail`, and writes 0 into SucceedEventScore.
    void OnGameFinished() override;

    void Init();
    // The slider's finish: the next page, or the end after the last.
    void EndSwipe();
    engine::Routine EnableSlider();
    engine::Routine EndSwipeRoutine();

    engine::Ref<CheckInNode> CheckInNodeTemplate;
    float checkBoxShiftYValue = 0.0f;
    std::vector<engine::Ref<engine::RectTransform>> checkBoxPositions;
    engine::Ref<MinigameSlider> slider;
    engine::Ref<ClipboardPenHolder> penHolder;
    engine::Ref<engine::SceneObject> sliderGo;
    engine::Ref<ClipboardList> listTemplate;
    engine::Ref<engine::RectTransform> listPlace;
    glm::vec2 listShiftVector{0.0f, 0.0f};
    bool isAngryExitOnFail = false;

    std::vector<ClipboardPage> papers;
    ClipboardMinigamePreset* selectedGame = nullptr;
    ClipboardPage currentPage;
    Customer* currentCustomer = nullptr;
};

// The phase base of the window; no phase derives from it.
class ClipboardState : public BaseMinigameState<ClipboardMinigameWindow> {
public:
    ENGINE_TYPE(ClipboardState, BaseMinigameState<ClipboardMinigameWindow>)
};
