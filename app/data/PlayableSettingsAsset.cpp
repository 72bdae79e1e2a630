/*
 * Plays a settings asset through a function registered for its exact type, and describes the
 * timeline variant.
 */
#include "app/data/PlayableSettingsAsset.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/FieldVisitor.h"
#include "engine/TimelineAsset.h"

namespace {
std::unordered_map<std::type_index, PlayableSettingsAsset::Player>& Players() {
    static std::unordered_map<std::type_index, PlayableSettingsAsset::Player> players;
    return players;
}
}  // namespace

void PlayableSettingsAsset::SetPlayer(const std::type_info& kind, Player player) {
    // Registering a kind again replaces its earlier player.
    Players()[std::type_index(kind)] = player;
}

void PlayableSettingsAsset::SummonPlayable() {
    // typeid on the object gives its dynamic type, so a class derived from a registered kind needs
    // its own entry.
    auto player = Players().find(std::type_index(typeid(*this)));
    if (player == Players().end() || !player->second)
        throw std::logic_error(std::string("No playable action for ") + TypeName());
    player->second(*this);
}

void TimelineSettingsAsset::Describe(engine::FieldVisitor& visitor) {
    PlayableSettingsAsset::Describe(visitor);
    visitor.Field("PlayableAsset", PlayableAsset);
}
