#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "characters/CharacterBehaviour.h"
#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class BaseObjective;
class CharacterState;
class Customer;
class GameButton;
class Inventory;
class ItemButton;
class LevelComposition;
class LootObject;
class RestockButton;
class Station;

// The player's character of a shift. Taps become state parameters appended to its queue, whose head is
// the parameter of the running state: a walk, then the work the tapped thing gives. Each frame it
// advances its machine on level time and, while the running state may be interrupted, switches to the
// queue's head. It owns the shift's inventory, counts the service chain combo and shows green marks.
class Hero : public CharacterBehaviour {
public:
    ENGINE_TYPE(Hero, CharacterBehaviour)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<Hero>& r);
    // Asks "This will reset everything, are you sure?"; "Sure" deletes every stored key of every profile,
    // flushes the store and quits, once the dialog has closed. "No" only closes it.
    static void DeleteAllPlayerData();
#endif
    // One green check mark: the button it belongs to (a customer's station for a customer) and the mark.
    struct GreenCheckMarkData {
        engine::Ref<GameButton> Button;
        engine::Ref<engine::SceneObject> GreenCheckMarks;
    };

    Hero();
    ~Hero() override;
    void Describe(engine::FieldVisitor& visitor) override;
    // The first hero created becomes the scene's hero.
    void OnCreated() override;
    // Adds the listeners, then hands Tick to the character.
    void OnEnabled() override;
    // Unless an in-level cinematic pauses the level: ends the state, drops the machine and the listeners.
    void OnDisabled() override;
    // Builds the machine in IdleState with every hero state, then waits one frame.
    engine::Routine Init() override;

    void Tick() override;
    // cineSpeed while the scheduler plays a cinematic and it is set, else speed x speedBonus.
    float Speed() override;
    using CharacterBehaviour::Speed;
    // Drops the head of the queue, then changes to the new head or to IdleState.
    void OnActionFinished() override;
    void CinematicMoveTo(glm::vec3 position, float speed) override;

    static Hero* Instance();
    // The states of the wings above, added to every machine built afterwards, after the hero's own, in the
    // order they were added; adding one again changes nothing. The objectives add their work states when
    // they register (level/GameLevelHost.cpp).
    using StateMaker = std::shared_ptr<CharacterState> (*)();
    static void AddState(StateMaker make);
    // The shop's hero-speed factor, one for the whole class.
    static float& speedBonus();
    ::Inventory* GetInventory() const {
        return _inventory.get();
    }

    // Taps.
    void OnStationClickReceived(Station* theStation);
    void OnItemClickReceived(ItemButton* theItemButton);
    void OnItemClickReceivedSingleMark(ItemButton* theItemButton);
    void OnObjectiveClicked(BaseObjective* objective);
    void OnServiceBalloonClicked(Customer* theCustomer);
    void OnLootObject(LootObject* loot);

    // The mistake reaction: drops the head, resets the combo, MistakeState, cancels the reservations and
    // removes every green mark; the rest of the queue stays.
    void OnHeroMistake(GameButton* button);
    void FakeMistake();
    void StopCurrentState();
    void ForceHeroStateReset() {
        StopCurrentState();
    }
    // Clears the queue and queues an idle parameter; stops the clip player; looks toward the camera.
    void ToIdleState();
    void IncreaseServiceChainCombo();
    void ResetServiceChainCombo() {
        serviceChainCombo = 0;
    }
    void MoveHeroToGameButton(GameButton* button);

    // Green marks.
    void CreateGreenMarkForGameButton(GameButton* button);
    void CreateGreenMarkForCustomer(Customer* customer);
    void CreateGreenMark(engine::Transform* tr, GameButton* button);
    void CreateGreenMark(Customer* customer);
    void CreateGreenMark(engine::Transform* parent, glm::vec3 pos, GameButton* button);
    void RemoveGreenMark(GameButton* button);
    void RemoveAllGreenMarks();

    // Level hooks.
    void OnLevelLoaded(LevelComposition* composition);
    void ReplaceOnNavMesh(LevelComposition* level);
    static void ReplaceHeroOnNavMesh();
    void SetHeroStartPosition();
    void OnClearLevel();

    bool Buzy = false;
    bool aCustomerIsSelected = false;
    int serviceChainCombo = 0;
    float cineSpeed = -1.0f;
    std::vector<GreenCheckMarkData> greenManeksList;
    bool greenMarkEnabled = false;

private:
    void OnHeroStartsMoving(ICharacterDestination* destination);
    void OnHeroArrivedAtDestination(ICharacterDestination* destination);
    void OnWorkStarting(GameButton* button);
    void OnWorkFinished(GameButton* button);
    template <class Button>
    void OnItemClick(Button* button) {
        OnItemClickReceived(button);
    }
    void OnRestockClick(RestockButton* button);
    // A mark made from the game parameters' template under parent, recorded for the button.
    engine::SceneObject* AddMark(engine::Transform* parent, GameButton* button);
    // The same, put at a world position.
    void PlaceMark(engine::Transform* parent, glm::vec3 position, GameButton* button);
    static bool LevelPaused();

    std::unique_ptr<::Inventory> _inventory;
};
