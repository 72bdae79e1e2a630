/*
 * Declares the clip, mixer and track that put dialogue on a timeline. The track accepts only
 * dialogue clips and gives each behaviour a pointer back to itself, the clip supplies the
 * settings, and the mixer supplies the speaker.
 */
#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Playable.h"
#include "engine/TypeInfo.h"
#include "story/dialogues/CinematicDialogBehaviour.h"
#include "story/tracks/CustomTrack.h"

// A dialogue clip: its fields are copied into its behaviour when the behaviour is made.
class CinematicDialogClip : public CharacterClip {
public:
    ENGINE_TYPE(CinematicDialogClip, CharacterClip)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;

    // Starting point for each behaviour; the clip fields below are written over the copy.
    CinematicDialogBehaviour template_;
    bool forceCloseBalloonClip = false;
    std::string textToDisplay;
    // When this key is unknown, textToDisplay is shown with an error mark after it.
    std::string localizationId;
    // An index outside the balloon parameters' pointers gives a default pointer.
    int pointerIndex = 0;
    float anchorOffsett = 0.0f;
    std::string overrideAnchor;
    bool moveMouthOfCharacter = false;
    // Read only with moveMouthOfCharacter; 0 or less moves nothing.
    int moveMouthDuration = 1000;
    bool upsideDown = false;
    // False holds the timeline while the line is open; in-game cinematics act as if it were true.
    bool doesntPause = false;
    bool overrideBalloonType = false;
    // Read only with overrideBalloonType; out of range means no template.
    int balloonTemplateIndex = 0;
    // Splits textToDisplay at each '%'.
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
    // The last behaviour made.
    CinematicDialogBehaviour* theBehaviour = nullptr;
};

// Gives every clip behaviour the bound character.
class CinematicDialogMixerBehaviour : public CharacterTrackBehaviour {
public:
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
};

// Lines of dialogue over the character of the track's group.
class CinematicDialogTrack : public CharacterTrack {
public:
    ENGINE_TYPE(CinematicDialogTrack, CharacterTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                          const engine::TimelineClip& clip) override;
};
