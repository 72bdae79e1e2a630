/*
 * Registers the types of the luggage weight game with the type registry it is handed, one Register
 * call per type, from the preset and the game to the gauge, tickets and luggage.
 */
#include "minigames/LuggageWeight/LuggageWeightTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/LuggageWeight/LuggageWeightMiniGame.h"

void RegisterLuggageWeightTypes(engine::TypeRegistry& registry) {
    registry.Register<LuggageWeight::LuggageWeightMiniGamePreset>();
    registry.Register<LuggageWeight::LuggageWeightMiniGame>();
    registry.Register<LuggageWeight::WeightGauge>();
    registry.Register<LuggageWeight::WeightTicket>();
    registry.Register<LuggageWeight::WeightTicketDragNDrop>();
    registry.Register<LuggageWeight::AnimatedWeightLuggage>();
}
