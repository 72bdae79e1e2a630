#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Listeners.h"
#include "engine/Object.h"
#include "level/TutorialBalloonSide.h"
#include "story/dialogues/DialogBalloon.h"
#include "story/tracks/CustomTrack.h"

namespace engine {
class PlayableDirector;
class Sprite;
class TrackAsset;
}  // namespace engine
class Character;

// One line of a cinematic's dialogue track: a balloon over the bound character (or a subtitle line) that,
// unless it goes on with the timeline, holds the director until the player taps on (dialogSkipped). A
// line closed for good never shows again while its graph lives.
class CinematicDialogBehaviour : public CharacterTrackBehaviour {
public:
    void OnBehaviourCreated(engine::Playable& playable) override;
    void OnBehaviourDestroyed(engine::Playable& playable) override;
    void OnClipStarted(engine::Playable& playable, const engine::FrameData& info) override;
    void OnClipPaused(engine::Playable& playable, const engine::FrameData& info) override;

    bool IsPlayingBalloon() const { return behaviourIsPlaying; }
    // Fits the character's balloon to its text again and re-places it.
    void FitToText();

    // Told of every line shown, with the speaking object's name (the game's executable prints them).
    static engine::Listeners<const std::string&, const std::string&>& LineShown();

    bool forceCloseBalloonClip = false;
    std::string textToDisplay;
    std::string localizationID;
    int pointerIndex = 0;
    float anchorOffset = 0.0f;
    std::string overrideAnchor;
    bool overrideMouthMovementOfCharacter = false;
    int moveMouthDuration = -1;
    bool upsideDown = false;
    bool doesntPause = false;
    bool overrideBalloonType = false;
    int balloonTemplateIndex = 0;
    bool multiBalloon = false;
    bool deliveryBalloon = false;
    DialogBalloon::eTypeOfDialog TypeOfDialog = DialogBalloon::eTypeOfDialog::balloon;
    engine::Ref<engine::Sprite> characterSprite;
    std::string characterName;
    std::string phoneTimeText;
    std::string hintButtonName;
    ::TutorialBalloonSide TutorialBalloonSide = ::TutorialBalloonSide::TopRight;
    bool isCoinRewarded = false;
    engine::Ref<engine::Sprite> balloonSprite;
    engine::Color dyeTutorialBalloonColor = engine::Color::white;
    float BubbleYOffset = 0.0f;

    bool behaviourIsPlaying = false;
    bool dialogHasBeenSkipped = false;
    bool isMultiText = false;
    std::vector<std::string> MultiBalloonTexts;
    engine::Ref<engine::PlayableDirector> director;
    // The track the clip lies on: its binding stands in for a character not yet given by the mixer.
    const engine::TrackAsset* track = nullptr;

private:
    void OnDialogSkipped();
    void OnDestroyTimelineProps();
    Character* SpeakingCharacter();
    void ShowBalloon(Character* character, const std::string& line);

    // The text as the clip gave it, before localization replaced it.
    std::string clipText;
    bool clipTextKept = false;
    bool listening = false;
};
