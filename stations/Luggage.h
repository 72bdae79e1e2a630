#pragma once
#include <vector>

#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class CustomerConstraint;
class MiniGame;
class MovingLuggage;

// A kind of luggage and the piece a customer carries.
class Luggage : public engine::Asset {
public:
    ENGINE_TYPE(Luggage, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Instantiates the piece as it rides a belt under parent; none without a template.
    MovingLuggage* InstantiateForConveyor(engine::Transform* parent) const;
    // Instantiates the carried piece under parent; none without a template.
    engine::SceneObject* InstantiateForGameIn3D(engine::Transform* parent) const;
    // Instantiates, active under parent, the form listed for that minigame. Without one it opens the error
    // dialog "Could not find a luggage representation of <luggage> for minigame <minigame>" and gives none.
    engine::SceneObject* InstantiateForMiniGame(engine::Transform* parent, const MiniGame* miniGame) const;

    // The luggage's form in one minigame.
    struct MiniGameRepresentation {
        void Describe(engine::FieldVisitor& visitor);
        MiniGame* miniGame = nullptr;
        engine::SceneObject* template_ = nullptr;
    };

    // The constraint that gives a customer this luggage.
    CustomerConstraint* luggageType = nullptr;
    // The piece as carried by a customer (an object template).
    engine::SceneObject* template3D = nullptr;
    // The piece on a belt (a template).
    engine::Ref<MovingLuggage> templateConveyor;
    // Its forms in the luggage minigames.
    std::vector<MiniGameRepresentation> miniGames;
};
