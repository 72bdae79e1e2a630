/*
 * Looks up combo texts, combo scores, stock sprites and gesture templates in the asset's tables,
 * and hands its fields to a visitor. The table lookups share two helpers: Step turns a count into
 * a clamped index, and Entry reads the table there. The two must be given the same table, because
 * Entry tests for an empty table but not for an index past the end. A count beyond a table
 * therefore stays on its last entry, while the gesture search wants an exact match and throws
 * without one.
 */
#include "app/data/GameParameters.h"

#include <algorithm>
#include <stdexcept>

#include "app/data/LevelBalancing.h"
#include "app/localization/Localization.h"
#include "engine/AnimatorController.h"
#include "engine/AudioMixer.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TimelineAsset.h"
#include "framework/Music.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"

namespace {
// The index of a combo step in a table of `count` entries: (value - first) clamped to the table, worked
// out wide so that no pair of ints overflows.
int Step(int value, int first, size_t count) {
    // An empty table would give clamp an upper limit of -1, below its lower one, which is
    // undefined. The 0 is no valid index either; Entry tests for an empty table before using it.
    if (count == 0) return 0;
    // With first 2 and three entries, value 4 gives step 2, value 9 gives 7 clamped to 2, and
    // value 1 gives -1 clamped to 0.
    const long long step = static_cast<long long>(value) - first;
    return static_cast<int>(std::clamp(step, 0LL, static_cast<long long>(count) - 1));
}
// table[index], or `fallback` with an error line when the table is empty.
template <class T>
T Entry(const std::vector<T>& table, int index, const char* tableName, T fallback) {
    if (table.empty()) {
        engine::Debug::LogError(std::string("GameParameters: ") + tableName + " is empty");
        return fallback;
    }
    return table[static_cast<size_t>(index)];
}
}  // namespace

void GameParameters::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
// The key is the member's name as text, so renaming a member in the list also renames its key.
#define GAME_PARAMETERS_DESCRIBE(Type, name, initial) visitor.Field(#name, name);
#define GAME_PARAMETERS_DESCRIBE_BOUNDED(Type, name, initial, min, max) visitor.Field(#name, name, min, max);
    GAME_PARAMETERS_FIELDS(GAME_PARAMETERS_DESCRIBE, GAME_PARAMETERS_DESCRIBE_BOUNDED)
#undef GAME_PARAMETERS_DESCRIBE_BOUNDED
#undef GAME_PARAMETERS_DESCRIBE
#define GAME_PARAMETERS_SOUND(name) visitor.Field(#name, name);
    GAME_PARAMETERS_SOUNDS(GAME_PARAMETERS_SOUND, GAME_PARAMETERS_SOUND, GAME_PARAMETERS_SOUND,
                           GAME_PARAMETERS_SOUND)
#undef GAME_PARAMETERS_SOUND
}

void TrayInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("TraySize", TraySize, 0, ContentBounds::kMaxTraySize);
    visitor.Field("GridCapacity", GridCapacity, 0, ContentBounds::kMaxTraySize);
    visitor.Field("BackgroundWidth", BackgroundWidth);
    visitor.Field("BackgroundHeigh", BackgroundHeigh);
}

engine::Sprite* GameParameters::spriteForStock(int stock) const {
    // Stock is the index itself: of four sprites, 0 shows the first, 7 the fourth and a negative
    // stock the first. The type is spelled out because nullptr would not let it be deduced.
    return Entry<engine::Sprite*>(stockSprite, Step(stock, 0, stockSprite.size()), "stockSprite", nullptr);
}

std::string GameParameters::TextForCheckoutCombo(int comboValue) const {
    // Returns before the sound, so a combo still below the start is silent.
    if (comboValue < checkoutComboStartsOnClient) return {};
    const int i = Step(comboValue, checkoutComboStartsOnClient, checkoutComboText.size());
    // The index was clamped to the text table, and the sound table may be shorter; a step beyond
    // it, or a null sound, plays nothing.
    if (static_cast<size_t>(i) < checkoutComboSFX.size() && checkoutComboSFX[i])
        KTN::SFXSingletonPlayer::StaticPlay(checkoutComboSFX[i], customerAMG);
    const std::string key = Entry<std::string>(checkoutComboText, i, "checkoutComboText", {});
    // An empty key, from an empty table or a blank entry, comes back as it is and is not looked
    // up.
    return key.empty() ? key : KTN::Localization::Localize(key);
}

int GameParameters::ScoreForCheckoutCombo(int comboValue) const {
    if (comboValue < checkoutComboStartsOnClient) return 0;
    // Clamped to the score table's own length: with three texts and five scores, the fifth step
    // shows the third text and gives the fifth score.
    return Entry(checkoutComboScore, Step(comboValue, checkoutComboStartsOnClient, checkoutComboScore.size()),
                 "checkoutComboScore", 0);
}

std::string GameParameters::TextForServiceChaiCombo(int comboValue) const {
    // This combo starts at a fixed 1, so a count of 1 reads entry 0.
    if (comboValue < 1) return {};
    const std::string key =
        Entry<std::string>(serviceChainComboText, Step(comboValue, 1, serviceChainComboText.size()),
                           "serviceChainComboText", {});
    return key.empty() ? key : KTN::Localization::Localize(key);
}

int GameParameters::ScoreForServiceChainCombo(int comboValue) const {
    if (comboValue < 1) return 0;
    return Entry(serviceChainComboScore, Step(comboValue, 1, serviceChainComboScore.size()),
                 "serviceChainComboScore", 0);
}

BaseGesture* GameParameters::GetTemplateForGesture(GestureType paramGestureType) {
    // A missing instance falls through to the same exception as a type with no entry.
    if (const GameParameters* parameters = Instance()) {
        for (const GestureTemplate& entry : parameters->templatesForGestureTypes)
            if (entry.type == paramGestureType) return entry.templateForType;
    }
    throw std::runtime_error("No prefab for gesture type found " + GestureTypeName(paramGestureType));
}
