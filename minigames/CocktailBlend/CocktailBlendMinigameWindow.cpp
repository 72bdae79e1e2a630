/*
 * Runs the blending game on top of the general drag window, which reports drags, drops and
 * completion through the overridden hooks. A stage counter picks which one of the blender's
 * objects is visible and moves up at each drop. When everything is in place, a routine runs the
 * blender, hides the ingredients, waits and then raises the end-of-game callback. The ingredients
 * switch their own jump animation off while dragged and on again when they go back.
 */
#include "minigames/CocktailBlend/CocktailBlendMinigameWindow.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/SFX.h"
#include "minigames/Drag/DragMotion.h"

namespace CocktailBlendGame {

namespace {

// Time between the blender starting and the end-of-game callback.
constexpr float kBlendSeconds = 1.0f;

}  // namespace

void CocktailBlendMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    DragMinigameWindow::Describe(visitor);
    visitor.Field("blenderAnimator", blenderAnimator);
    visitor.Field("tutorialArrowAnchor", tutorialArrowAnchor);
    visitor.Field("blenderStates", blenderStates);
    visitor.Field("animatedHint", animatedHint);
    visitor.Field("BlenderWorkingSFX", BlenderWorkingSFX);
    visitor.Field("DropItemSFX", DropItemSFX);
    visitor.Field("currentBlenderState", currentBlenderState);
}

void CocktailBlendMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    DragMinigameWindow::InitMiniGameWindow(minigame, customer);
    ShowHint();
    // The stage is a described field, so play can start from a stage other than the first.
    ActivateBlenderState(currentBlenderState);
}

void CocktailBlendMinigameWindow::ShowHint() {
    if (engine::IsAlive(animatedHint)) animatedHint->SetActive(true);
    // The position is stored before the base call so that the hint shown there already has it;
    // without an anchor the earlier position stays.
    if (const engine::RectTransform* anchor = tutorialArrowAnchor.Get())
        hintInfo.Position = anchor->GetTransform()->GetPosition();
    DragMinigameWindow::ShowHint();
}

void CocktailBlendMinigameWindow::OnObjectDrag() {
    if (engine::IsAlive(animatedHint)) animatedHint->SetActive(false);
}

void CocktailBlendMinigameWindow::OnObjectDrop() {
    DragMotion::PlayMinigameSound(DropItemSFX);
    ++currentBlenderState;
    // The counter may run past the list, but the picture does not: with three stages, a drop at
    // stage 2 makes the counter 3, nothing is activated and stage 2 stays visible.
    if (currentBlenderState < static_cast<int>(blenderStates.size()))
        ActivateBlenderState(currentBlenderState);
}

void CocktailBlendMinigameWindow::OnAllObjectsOnPlace() {
    StopUpdate();
    // The wait happens inside the routine, so the end objects are shown without waiting for the
    // blend to finish.
    StartRoutine(Blending());
    ShowEndObjects();
}

// An index outside the list hides every live stage, which is why OnObjectDrop checks the range
// first.
void CocktailBlendMinigameWindow::ActivateBlenderState(int index) {
    for (size_t i = 0; i < blenderStates.size(); ++i)
        if (engine::IsAlive(blenderStates[i])) blenderStates[i]->SetActive(static_cast<int>(i) == index);
}

engine::Routine CocktailBlendMinigameWindow::Blending() {
    if (engine::Animator* animator = blenderAnimator.Get()) animator->SetEnabled(true);
    DragMotion::PlayMinigameSound(BlenderWorkingSFX);
    // The ingredients are hidden before the wait, so they are not seen while the blender runs.
    for (DragMiniGame::DragDraggable* item :
         GetSceneObject()->GetComponentsInChildren<DragMiniGame::DragDraggable>())
        item->GetSceneObject()->SetActive(false);
    co_await engine::WaitForSeconds{kBlendSeconds};
    if (onGameEnd) onGameEnd();
}

void CocktailBlendDraggable::Describe(engine::FieldVisitor& visitor) {
    DragDraggable::Describe(visitor);
    visitor.Field("jumpAnimator", jumpAnimator);
}

void CocktailBlendDraggable::Init(engine::Transform* canvas, engine::Transform* base, glm::vec3 pos,
                                  glm::vec3 finalPos, glm::quat finalRot) {
    DragDraggable::Init(canvas, base, pos, finalPos, finalRot);
    if (engine::Animator* animator = jumpAnimator.Get()) animator->SetEnabled(true);
}

void CocktailBlendDraggable::OnBeginDrag(engine::PointerEventData& data) {
    // A secondary-button press starts no drag, so the jump animation must be left running.
    if (data.button == engine::PointerButton::Secondary) return;
    DragDraggable::OnBeginDrag(data);
    if (engine::Animator* animator = jumpAnimator.Get()) animator->SetEnabled(false);
}

void CocktailBlendDraggable::OnBack() {
    DragDraggable::OnBack();
    if (engine::Animator* animator = jumpAnimator.Get()) animator->SetEnabled(true);
}

}  // namespace CocktailBlendGame
