#pragma once
#include <string>
#include <vector>

#include "app/data/PlayableSettingsAsset.h"
#include "app/data/ScenePath.h"
#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "story/tracks/CustomTrack.h"

namespace engine {
class Sprite;
}

// The name of a character's value, also the text of its name panel; "Unknown" for a value out of range.
std::string OverlayCharacterName(OverlayCharacterType character);

// One character present in an overlay dialogue: the scene that holds it and who it is.
struct OverlayDialogCharacterInfo {
    ScenePath Scene;
    OverlayCharacterType Character = OverlayCharacterType::Vinna;
    void Describe(engine::FieldVisitor& visitor);
};

// A conversation played as a popup over the level: its characters in slot order and its lines.
class OverlayDialog : public PlayableSettingsAsset {
public:
    ENGINE_TYPE(OverlayDialog, PlayableSettingsAsset)
    void Describe(engine::FieldVisitor& visitor) override;

    // The characters with a scene and a known kind; each other one is an error line naming the asset
    // and the entry, and is left out.
    std::vector<OverlayDialogCharacterInfo> ValidCharacters() const;

    std::vector<OverlayDialogCharacterInfo> Characters;
    std::vector<CharacterDialogStep> DialogTimeline;
    // Shown on the blurred backdrop; optional.
    engine::Ref<engine::Sprite> Background;
};

enum class OverlayCharacterState : int {
    Common = 0,
    Smile = 1,
    Excited = 2,
    Sad = 3,
    Disappointed = 4,
    Surprised = 5,
    Angry = 6,
    Thinking = 7
};

struct OverlayCharacterStateInfo {
    engine::Ref<engine::Sprite> Sprite;
    OverlayCharacterState State = OverlayCharacterState::Common;
    void Describe(engine::FieldVisitor& visitor);
};

// A character's portrait states.
class OverlayDialogCharacter : public engine::Asset {
public:
    ENGINE_TYPE(OverlayDialogCharacter, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;
    // The sprite of the state; without that state the first Common entry's, with an error line; none
    // (with an error line) when there is no Common entry either, or when the entry has no sprite.
    engine::Sprite* GetSprite(OverlayCharacterState state) const;

    std::vector<OverlayCharacterStateInfo> States;
};
