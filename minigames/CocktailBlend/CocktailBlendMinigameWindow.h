#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "minigames/Drag/DragDraggable.h"
#include "minigames/Drag/DragMinigameWindow.h"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
}  // namespace engine
namespace KTN {
class SFX;
}

// The cocktail blend minigame: the ingredients are dragged into a blender, which shows one fill stage more
// at each drop; once the last one is in, the timer stops, the blender runs for a second, then the victory
// phase ends the play. A hint points at the blender until the first drag.
namespace CocktailBlendGame {

class CocktailBlendMinigameWindow : public DragMiniGame::DragMinigameWindow {
public:
    ENGINE_TYPE(CocktailBlendMinigameWindow, DragMiniGame::DragMinigameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    // The drag window's set-up, the hint, and the fill stage `currentBlenderState` shown.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // The animated hint and the hint balloon at the blender.
    void ShowHint() override;
    void OnObjectDrag() override;
    // The drop sound and the next fill stage; past the last one, the last stays shown.
    void OnObjectDrop() override;
    // The timer stopped, the blender run, the end objects shown; the game ends a second later.
    void OnAllObjectsOnPlace() override;
    // Shows exactly the fill stage at `index`.
    void ActivateBlenderState(int index);

    engine::Ref<engine::Animator> blenderAnimator;
    engine::Ref<engine::RectTransform> tutorialArrowAnchor;
    std::vector<engine::SceneObject*> blenderStates;
    engine::SceneObject* animatedHint = nullptr;
    KTN::SFX* BlenderWorkingSFX = nullptr;
    KTN::SFX* DropItemSFX = nullptr;
    int currentBlenderState = 0;

private:
    engine::Routine Blending();
};

// An ingredient that jumps while it waits.
class CocktailBlendDraggable : public DragMiniGame::DragDraggable {
public:
    ENGINE_TYPE(CocktailBlendDraggable, DragMiniGame::DragDraggable)
    void Describe(engine::FieldVisitor& visitor) override;
    using DragMiniGame::DragDraggable::Init;

    void Init(engine::Transform* canvas, engine::Transform* base, glm::vec3 pos, glm::vec3 finalPos,
              glm::quat finalRot) override;
    // Stops jumping, whether or not the grab is accepted.
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnBack() override;

    engine::Ref<engine::Animator> jumpAnimator;
};

}  // namespace CocktailBlendGame
