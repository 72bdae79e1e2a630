#pragma once
#include <vector>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "story/tracks/CustomTrack.h"

class OverlayDialog;
class OverlayDialogCharacterScene;
namespace engine {
class Animator;
class PlayableDirector;
class RectTransform;
class RichText;
class SceneObject;
}  // namespace engine

// The overlay dialogue popup: loads the dialogue's characters beside the level, places them at the left
// and right of the view, shows one line at a time until a tap, then fades out, unloads them and closes.
class OverlayDialogPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(OverlayDialogPopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    struct OverlayUICharacter {
        engine::Ref<engine::RectTransform> NamePanelAnchor;
        void Describe(engine::FieldVisitor& visitor);
    };

    // The start-up routine, run by the summoner: name panels, character scenes loaded one by one, then the
    // characters appear and the lines play. More characters than slots is an error and nothing plays.
    engine::Routine Init(OverlayDialog* overlayDialog, engine::PlayableDirector* director);
    // The tap that moves to the next line.
    void FastForward() { fastForward = true; }
    // Closes at once.
    void SkipDialog();
    void NextDialogStep();
    engine::Routine CharactersAppear();
    // With an environment in the scene: the backdrop, from blurTemplate, showing the dialogue's background.
    void PlaceBackdrop(const OverlayDialog& played);
    engine::Routine DialogStep(CharacterDialogStep step);
    engine::Routine PlayCharacterAnimation(engine::Ref<OverlayDialogCharacterScene> character,
                                           DialogAnimation info);
    engine::Routine ClosePopup();

    float OpenAnimationTime = 0.0f;
    engine::Ref<engine::SceneObject> blurTemplate;
    engine::Ref<engine::Animator> overlayAnimator;
    engine::Ref<engine::RectTransform> characterNameRect;
    engine::Ref<engine::RichText> textArea;
    float blurZPosition = -24.0f;
    std::vector<OverlayUICharacter> uiCharacters;
    std::vector<CharacterDialogStep> dialogTimeline;
    bool fastForward = false;
    engine::Ref<engine::PlayableDirector> currentPlayableDirector;
    engine::Ref<engine::SceneObject> blur;
    std::vector<engine::Ref<OverlayDialogCharacterScene>> currentCharacters;
    engine::Ref<OverlayDialog> dialog;

private:
    bool closing = false;
};
