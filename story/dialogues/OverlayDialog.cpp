/*
 * Answers what an overlay dialogue needs from its assets: who takes part and which portrait fits a
 * state. Faulty data is logged and the work goes on: ValidCharacters drops the entry, while
 * GetSprite falls back to the Common state and returns null only when that fails too or the entry
 * it found has no sprite.
 */
#include "story/dialogues/OverlayDialog.h"

#include <array>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

std::string OverlayCharacterName(OverlayCharacterType character) {
    // Indexed by the enum's value, so the order has to follow OverlayCharacterType. A character
    // added there without a name here counts as unknown and is dropped by ValidCharacters.
    static constexpr std::array<const char*, 10> names = {"Vinna",      "Froggy", "Abigail", "Luciano",
                                                          "Missahanna", "Mirror", "Zozuzer", "Donald",
                                                          "Rezizev",    "Sandra"};
    const int index = static_cast<int>(character);
    // With ten names, 9 is the last valid index; 10 or -1 gives "Unknown".
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : "Unknown";
}

void OverlayDialogCharacterInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Scene", Scene);
    visitor.Field("Character", Character);
}

void OverlayDialog::Describe(engine::FieldVisitor& visitor) {
    PlayableSettingsAsset::Describe(visitor);
    visitor.Field("Characters", Characters);
    visitor.Field("DialogTimeline", DialogTimeline);
    visitor.Field("Background", Background);
}

std::vector<OverlayDialogCharacterInfo> OverlayDialog::ValidCharacters() const {
    std::vector<OverlayDialogCharacterInfo> valid;
    for (size_t i = 0; i < Characters.size(); ++i) {
        const OverlayDialogCharacterInfo& info = Characters[i];
        // The fallback name doubles as the range check, so its text must stay the same here and in
        // OverlayCharacterName.
        if (info.Scene.path.empty() || OverlayCharacterName(info.Character) == "Unknown") {
            engine::Debug::LogError(GetName() + ": character " + std::to_string(i) +
                                    " left out: it needs a scene and a known character");
            continue;
        }
        // Order is kept but gaps close: if entry 1 of three is bad, entry 2 moves to index 1 of
        // the result. The logged number is the index in Characters.
        valid.push_back(info);
    }
    return valid;
}

void OverlayCharacterStateInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Sprite", Sprite);
    visitor.Field("State", State);
}

void OverlayDialogCharacter::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("States", States);
}

namespace {
const OverlayCharacterStateInfo* FindState(const std::vector<OverlayCharacterStateInfo>& states,
                                           OverlayCharacterState state) {
    // The first match wins when a state is listed twice. The result points into the vector and
    // holds only while that is unchanged.
    for (const OverlayCharacterStateInfo& info : states)
        if (info.State == state) return &info;
    return nullptr;
}
}  // namespace

engine::Sprite* OverlayDialogCharacter::GetSprite(OverlayCharacterState state) const {
    const OverlayCharacterStateInfo* found = FindState(States, state);
    if (found == nullptr) {
        engine::Debug::LogError("Can't find character info on " + GetName() + " by state " +
                                std::to_string(static_cast<int>(state)) + ", trying to use Common state");
        found = FindState(States, OverlayCharacterState::Common);
        if (found == nullptr) {
            engine::Debug::LogError("No common state info for character " + GetName());
            return nullptr;
        }
    }
    // A state that is listed but has no sprite does not fall back to Common. After a fallback, the
    // state logged is Common, not the one asked for.
    engine::Sprite* sprite = found->Sprite.Get();
    if (sprite == nullptr)
        engine::Debug::LogError("Can't find sprite on state " +
                                std::to_string(static_cast<int>(found->State)) + ", character - " +
                                GetName());
    return sprite;
}
