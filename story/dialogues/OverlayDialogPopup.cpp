/*
 * Plays an overlay dialogue from start to finish as a chain of routines. Init clones the name
 * panels, loads the character scenes and fills the members the later steps read; CharactersAppear
 * then shows the first line. From there NextDialogStep takes a step off dialogTimeline and
 * DialogStep shows it, waits and calls NextDialogStep again, until the list is empty and
 * SkipDialog starts ClosePopup. The closing flag is shared by the whole chain: once it is set,
 * waiting steps end and no further step starts.
 */
#include "story/dialogues/OverlayDialogPopup.h"

#include <memory>
#include <string>

#include "app/effects/CameraGroup.h"
#include "app/ui/PopupManager.h"
#include "characters/Character.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/ToolsHook.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/dialogues/OverlayDialog.h"
#include "story/dialogues/OverlayDialogManager.h"

namespace {
constexpr float kFadeTime = 0.3f;

// Does nothing when there is no camera group, so the dialogue also plays in scenes without one.
void FadeCamera(bool toBlack) {
    if (CameraGroup* cameras = CameraGroup::Instance()) cameras->FadeCamera(toBlack, kFadeTime);
}
}  // namespace

void OverlayDialogPopup::OverlayUICharacter::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("NamePanelAnchor", NamePanelAnchor);
}

void OverlayDialogPopup::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("OpenAnimationTime", OpenAnimationTime);
    visitor.Field("blurTemplate", blurTemplate);
    visitor.Field("overlayAnimator", overlayAnimator);
    visitor.Field("characterNameRect", characterNameRect);
    visitor.Field("textArea", textArea);
    visitor.Field("blurZPosition", blurZPosition);
    visitor.Field("uiCharacters", uiCharacters);
}

engine::Routine OverlayDialogPopup::Init(OverlayDialog* overlayDialog, engine::PlayableDirector* director) {
    FadeCamera(false);
    // Must be cleared before the first line, because NextDialogStep returns at once while it is
    // set.
    closing = false;
    if (overlayDialog == nullptr) {
        engine::Debug::LogError("No overlay dialog to play");
        co_return;
    }
    // Held as a Ref because the routine suspends while scenes load: the dialogue can go away in
    // that time, and the test after each load then ends the start-up.
    const engine::Ref<OverlayDialog> played = overlayDialog;
    const std::vector<OverlayDialogCharacterInfo> characters = played->ValidCharacters();
    // Character i uses slot i of uiCharacters, so the slots must be at least as many as the
    // characters: three characters with two slots stop here, before a panel is made or a scene
    // loaded.
    if (characters.size() > uiCharacters.size()) {
        engine::Debug::LogError(
            "You set too many initial characters for dialog = " + std::to_string(characters.size()) +
            ". Maximun characters = " + std::to_string(uiCharacters.size()) + " ");
        co_return;
    }
    for (size_t i = 0; i < characters.size(); ++i) {
        const OverlayDialogCharacterInfo& info = characters[i];
        engine::RectTransform* anchor = uiCharacters[i].NamePanelAnchor.Get();
        // A slot without an anchor, or a popup without the panel template, only loses the name
        // panel; the character's scene is still loaded.
        if (const engine::RectTransform* panelTemplate = characterNameRect.Get(); panelTemplate && anchor) {
            engine::RectTransform* panel = engine::Instantiate(panelTemplate, anchor->GetTransform());
            panel->GetTransform()->localPosition = glm::vec3(0.0f);
            if (auto* name = panel->GetSceneObject()->GetComponentInChildren<engine::RichText>(true))
                name->text = OverlayCharacterName(info.Character);
        }
        // Each load is awaited before the next begins, so the scenes open in the order of the
        // characters. A load that gives no operation is passed over without waiting.
        const std::shared_ptr<engine::AsyncOperation> load = info.Scene.Load(engine::LoadSceneMode::Additive);
        if (load) co_await load;
        if (!played) co_return;
    }
    dialog = played;
    currentPlayableDirector = director;
    // The steps are copied because NextDialogStep removes them as they play; the dialogue's own
    // list stays whole for another showing.
    dialogTimeline.insert(dialogTimeline.end(), played->DialogTimeline.begin(), played->DialogTimeline.end());
    if (engine::RectTransform* panelTemplate = characterNameRect.Get())
        panelTemplate->GetSceneObject()->SetActive(false);
    // Taken after the loading loop, as a copy of the manager's list at that moment; characters
    // added to the manager later do not take part.
    if (OverlayDialogManager* manager = OverlayDialogManager::Instance())
        currentCharacters = manager->CurrentCharacters;
    StartRoutine(CharactersAppear());
    PlaceBackdrop(*played);
}

void OverlayDialogPopup::PlaceBackdrop(const OverlayDialog& played) {
    // Only a level's environment takes the backdrop, at its place pushed back by blurZPosition.
    engine::Transform* environment = ToolsHook::Installed().Environment();
    const engine::SceneObject* backdropTemplate = blurTemplate.Get();
    if (environment == nullptr || backdropTemplate == nullptr) return;
    engine::SceneObject* backdrop = engine::Instantiate(backdropTemplate, environment);
    backdrop->SetActive(true);  // templates lie inactive in the scene
    // Without a background the clone keeps the template's own sprites. With one, both the renderer
    // on the root and the first one found under the first child receive it.
    if (engine::Sprite* background = played.Background.Get()) {
        if (auto* root = backdrop->GetComponent<engine::SpriteRenderer>()) root->sprite = background;
        const auto& children = backdrop->GetTransform()->Children();
        if (!children.empty())
            if (auto* first =
                    children.front()->GetSceneObject()->GetComponentInChildren<engine::SpriteRenderer>(true))
                first->sprite = background;
    }
    // With the default blurZPosition of -24 and an environment at z 10 the backdrop stands at z
    // -14; x and y are the environment's.
    backdrop->GetTransform()->SetPosition(environment->GetPosition() + glm::vec3(0.0f, 0.0f, blurZPosition));
    // Kept so that ClosePopup can destroy the clone.
    blur = backdrop;
}

engine::Routine OverlayDialogPopup::CharactersAppear() {
    for (size_t i = 0; i < currentCharacters.size(); ++i) {
        OverlayDialogCharacterScene* character = currentCharacters[i].Get();
        if (character == nullptr) continue;
        // Only the entry at index 0 is shifted with true. Empty entries are skipped but still hold
        // their index, so the second character gets false even when the first is gone.
        StartRoutine(character->Shift(i == 0));
        character->ToIdle();
    }
    NextDialogStep();
    co_return;
}

// Starts the next line, or the closing when none is left. With two lines, CharactersAppear shows
// the first, one tap shows the second, and the next tap finds the list empty and closes the popup.
void OverlayDialogPopup::NextDialogStep() {
    if (closing) return;
    if (dialogTimeline.empty()) {
        SkipDialog();
        return;
    }
    // The step is moved out before its entry is erased, then passed by value, so the routine owns
    // it while it waits for the tap.
    CharacterDialogStep step = std::move(dialogTimeline.front());
    dialogTimeline.erase(dialogTimeline.begin());
    StartRoutine(DialogStep(std::move(step)));
}

engine::Routine OverlayDialogPopup::DialogStep(CharacterDialogStep step) {
    for (const DialogAnimation& animation : step.DialogAnimations) {
        for (const engine::Ref<OverlayDialogCharacterScene>& character : currentCharacters) {
            // An animation goes to the first living character that matches; one meant for a
            // character who is not present is ignored.
            if (!character || character->Character != animation.Character) continue;
            StartRoutine(PlayCharacterAnimation(character, animation));
            break;
        }
    }
    if (engine::RichText* shown = textArea.Get()) shown->text = step.Text;
    // Closing ends the wait too, so the routine does not hang when the dialogue is skipped. A tap
    // that came before the wait is still remembered in the flag and ends it straight away.
    co_await engine::WaitUntil{[this] { return fastForward || closing; }};
    // Cleared before the next step starts; otherwise one tap would run through the remaining
    // lines.
    fastForward = false;
    NextDialogStep();
}

engine::Routine OverlayDialogPopup::PlayCharacterAnimation(engine::Ref<OverlayDialogCharacterScene> character,
                                                           DialogAnimation info) {
    // An empty clip list is reported and the character goes idle for a frame, but the routine then
    // carries on, so mouth movement and facial expression still apply. The character is tested
    // again afterwards because it may have gone during that frame.
    if (info.Clips.empty()) {
        engine::Debug::LogError("There is no clips in overlay dialog");
        if (character) character->ToIdle();
        co_await engine::WaitForNextFrame{};
    }
    if (!character) co_return;
    ::Character* body = character->Char.Get();
    if (body == nullptr) co_return;
    std::vector<const engine::AnimationClip*> clips;
    clips.reserve(info.Clips.size());
    for (const auto& clip : info.Clips) clips.push_back(clip.Get());
    body->ChangeCinematicAnimation(clips, info.AnimClipOptions);
    if (info.MouthMoves > 0) body->EnableMouthMovement(info.MouthMoves);
    // Without an expression of its own the step returns the face to the character's default,
    // through a newly made settings object, so a change to the applied settings does not alter the
    // stored default.
    if (const FacialExpression* face = info.FacialExpressions.Get())
        body->BlendInFacialExpressionSettings(face->settings);
    else
        body->SetCurrentFacialExpressionSettings(
            std::make_shared<FacialExpression::Settings>(character->DefaultFacialExpression));
}

void OverlayDialogPopup::SkipDialog() {
    if (closing) return;
    // Set before the routine starts, so repeated calls start only one ClosePopup.
    closing = true;
    StartRoutine(ClosePopup());
}

engine::Routine OverlayDialogPopup::ClosePopup() {
    closing = true;
    dialogTimeline.clear();
    FadeCamera(true);
    co_await engine::WaitForNextFrame{};
    if (engine::SceneObject* backdrop = blur.Get()) engine::Destroy(backdrop);
    blur = nullptr;
    if (const OverlayDialog* played = dialog.Get()) {
        engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
        // Goes through the full character list and unloads those scenes that are open; an entry
        // whose scene was not loaded is simply not found. The unloading is started but not
        // awaited.
        for (const OverlayDialogCharacterInfo& info : played->Characters)
            if (engine::Scene* open = scenes.GetSceneByPath(info.Scene.path)) scenes.UnloadSceneAsync(open);
    }
    KTN::PopupManager::SetBlocker(true);
    if (engine::Animator* animator = overlayAnimator.Get()) animator->SetBool("Close", true);
    // Waits as long as the fade to black takes, 0.3 s, before the fade back is started.
    co_await engine::WaitForSeconds{kFadeTime};
    FadeCamera(false);
    // The close may deactivate the popup and stop its routines: the level is given back first.
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // A dialogue started from a timeline resumes its director and raises overlayDialog; without a
    // director, the cinematic loader's pause is lifted instead. The freeze is released in both
    // cases.
    if (engine::PlayableDirector* director = currentPlayableDirector.Get()) {
        director->Resume();
        events.overlayDialog.Invoke(true);
    } else if (InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance()) {
        loader->Pause = false;
    }
    currentPlayableDirector = nullptr;
    events.freezeSceneOnOverlayDialog.Invoke(false);
    Close();
}
