/*
 * Plays a gesture sequence over a drawing in the scene. StartToPlay checks the setup, passes this
 * object to the game's Play and keeps the returned runner, which OnGameOver cancels. Meanwhile the
 * drawing supplies popup templates, places and stroke images by gesture index. TakeCurrentImages
 * has to run before ShowCurrentStroke, which works on the images it stored. The static helpers
 * find a drawing by name, describe a failed search and place popups.
 */
#include "minigames/gestures/GestureDrawing.h"

#include <stdexcept>

#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/CollectionsExtensions.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/TransformExtensions.h"
#include "minigames/core/MinigameHintInfo.h"
#include "minigames/gestures/BaseGesture.h"
#include "minigames/gestures/SimpleGame.h"
#include "minigames/gestures/SimpleGameRunner.h"

void GestureDrawing::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("game", game);
    visitor.Field("gesturePositions", gesturePositions);
    visitor.Field("drawingPart", drawingPart);
    visitor.Field("sealPart", sealPart);
    visitor.Field("erasingPart", erasingPart);
    visitor.Field("OnGameFinish", OnGameFinish);
    visitor.Field("OnGestureFinish", OnGestureFinish);
    visitor.Field("templatesForGestureTypes", templatesForGestureTypes);
}

void GestureDrawing::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void GestureDrawing::SetImageProgress(engine::Image* image, bool enable) {
    // Null is accepted because EntryAt returns it for a list with no entries.
    if (image != nullptr) image->GetSceneObject()->SetActive(enable);
}

void GestureDrawing::SetImagesProgress(const std::vector<engine::Image*>& images, bool enable) {
    for (engine::Image* image : images) SetImageProgress(image, enable);
}

engine::Image* GestureDrawing::EntryAt(const std::vector<engine::Image*>& images, int index) {
    // The empty test also guards the modulo below against division by zero, and a negative index
    // would turn into a huge one in the cast.
    if (images.empty() || index < 0) return nullptr;
    // Indexes past the end start over: with 3 images, index 4 gives the second one.
    return images[static_cast<size_t>(index) % images.size()];
}

GestureDrawing* GestureDrawing::FindDrawing(engine::Transform* root, const std::vector<std::string>& names,
                                            std::string& picked) {
    if (root == nullptr || names.empty()) return nullptr;
    // Written before the search, so after a failure the caller can pass the name to WrongDrawing.
    // With no root or no names it is left as the caller set it.
    picked = KTN::Core::CollectionsExtensions::GetElementAtRandomIndex(names);
    engine::Transform* found = KTN::TransformExtensions::FindRecursive(root, picked);
    // Null covers both a name that was not found and an object without a GestureDrawing.
    return found ? found->GetSceneObject()->GetComponent<GestureDrawing>() : nullptr;
}

std::string GestureDrawing::WrongDrawing(engine::Transform* root, const std::string& picked) {
    const std::string window = root ? root->GetSceneObject()->GetName() : std::string("(none)");
    // An empty name is reported as a missing preset entry; any other name means the search for it
    // failed.
    if (picked.empty()) return "the window " + window + " has no drawing named in its preset's gameName";
    return "the window " + window + " has no drawing '" + picked + "' of its kind";
}

void GestureDrawing::CheckPlayable() const {
    const std::string name = GetSceneObject()->GetName();
    if (game == nullptr) throw std::runtime_error("the drawing " + name + " has no game");
    // Only an empty list is refused; a null entry passes here and PlaceGestureAt skips it.
    if (gesturePositions.empty())
        throw std::runtime_error("the drawing " + name + " has no gesturePositions");
}

void GestureDrawing::StartToPlay() {
    // Activated before the check, so a drawing that cannot play still appears and only the game is
    // not started.
    GetSceneObject()->SetActive(true);
    try {
        CheckPlayable();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("The drawing cannot play: ") + error.what());
        return;
    }
    runner = game->Play(this);
}

void GestureDrawing::StartFromPhase(engine::Animator& animator, const std::string& trigger) {
    // Added before StartToPlay so that even a game finishing at once sets the trigger. The
    // animator is held by a Ref because it may be gone by then, and the trigger is copied because
    // the parameter is only a reference.
    OnGameFinish.AddListener([phaseAnimator = engine::Ref<engine::Animator>(&animator), trigger] {
        if (engine::Animator* target = phaseAnimator.Get()) target->SetTrigger(trigger);
    });
    StartToPlay();
}

void GestureDrawing::OnGameOver() {
    // Unregistered before the cancel, so events raised while cancelling no longer reach this
    // drawing.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    if (SimpleGameRunner* running = runner.Get()) running->Cancel();
    // Cleared so that a second call finds nothing to cancel.
    runner = nullptr;
}

void GestureDrawing::Randomize(const std::vector<int>& indexes) {
    const auto reorder = [&indexes](auto& list) {
        // Reads come from a copy, since writing in place would overwrite entries still needed.
        // Indexes 2, 0, 1 turn a, b, c into c, a, b.
        auto old = list;
        for (size_t i = 0; i < indexes.size() && i < list.size(); ++i) {
            const size_t from = static_cast<size_t>(indexes[i]);
            // An index outside the list, including a negative one that the cast makes huge, leaves
            // that entry as it was.
            if (from < old.size()) list[i] = old[from];
        }
    };
    reorder(gesturePositions);
    reorder(drawingPart);
    reorder(erasingPart);
}

BaseGesture* GestureDrawing::GetTemplate(GestureType type) {
    return TemplateFor(templatesForGestureTypes, type);
}

BaseGesture* GestureDrawing::TemplateFor(const std::vector<GestureTemplate>& templates, GestureType type) {
    // The first entry of the kind wins, even with a null template; the game parameters are asked
    // only when no entry matches.
    for (const GestureTemplate& entry : templates)
        if (entry.type == type) return entry.templateForType;
    return GameParameters::GetTemplateForGesture(type);
}

void GestureDrawing::ListenToProgress() {
    // Registered under this, so both OnGameOver and OnDestroyed remove it.
    KTN::GameEventSystem::Events().onGestureProgress.AddListener(
        KTN::Listener::Of(this, &GestureDrawing::OnGestureProgress), this);
}

void GestureDrawing::PlaceGesture(int index, BaseGesture* gesture) const {
    if (gesturePositions.empty() || index < 0) return;
    PlaceGestureAt(gesture, gesturePositions[static_cast<size_t>(index) % gesturePositions.size()]);
}

void GestureDrawing::PlaceGestureAt(BaseGesture* gesture, const engine::Transform* place) {
    if (gesture == nullptr || place == nullptr) return;
    engine::Transform* popup = gesture->GetTransform();
    // Without a main camera the popup keeps its position but still takes the rotation below.
    if (const engine::Camera* camera = engine::Camera::main()) {
        const glm::vec3 screen = camera->WorldToScreenPoint(place->GetPosition());
        // The screen point becomes the popup's position directly; its depth from the camera is
        // dropped.
        popup->SetPosition({screen.x, screen.y, 0.0f});
    }
    // The place's local rotation is used, so a tilt of its parents is not included.
    popup->SetRotation(place->localRotation);
}

void GestureDrawing::TakeCurrentImages(int index) {
    // Each list wraps by its own length, so a single seal image serves every index.
    currentImage = EntryAt(drawingPart, index);
    sealImage = EntryAt(sealPart, index);
    eraseImage = EntryAt(erasingPart, index);
}

void GestureDrawing::ShowCurrentStroke() {
    // Without a drawing image the seal and erase images are left untouched too.
    if (currentImage == nullptr) return;
    SetImageProgress(currentImage, true);
    SetImageProgress(sealImage, true);
    SetImageProgress(eraseImage, false);
}

void GestureDrawing::RequestHint(MinigameHintInfo* hint, float yOffset) const {
    if (hint == nullptr || hint->HintText.empty() || gesturePositions.empty() ||
        gesturePositions[0] == nullptr)
        return;
    // Writes into the caller's hint object, which is then sent itself, so its earlier position is
    // lost. The place is whatever comes first in the list now, after any Randomize.
    hint->Position = gesturePositions[0]->GetPosition() + glm::vec3(0.0f, yOffset, 0.0f);
    KTN::GameEventSystem::Events().requestMinigameHint.Invoke(hint);
}

void GestureDrawing::PlaySound(KTN::SFX* sfx) {
    // Without game parameters nothing is played, as the second argument comes from them.
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(sfx, parameters->miniGameAMG);
}

void GestureDrawing::PlayCorrectSound() {
    if (const GameParameters* parameters = GameParameters::Instance())
        PlaySound(parameters->miniGameCorrectSFX);
}
