#pragma once
#include <glm/vec2.hpp>
#include <optional>

namespace engine {
class Component;
class Sprite;
class SceneObject;
class Transform;
}  // namespace engine
class CharacterBodyType;
class Customer;
class LevelBalancing;
class Luggage;
class MiniGame;
class Product;
class Service;
struct TimedAnimation;

// What the minigames need of the level, the story, the customers, the hero and the interface, subsystems
// their wings do not include. The game installs its own at registration (InstallGameMiniGameHost, called by
// RegisterHudTypes); an entry left unset answers as outside any level and cinematic, without a customer or a
// hero, and does nothing.
struct MiniGameHost {
    // The level loaded (the level scheduler's CurrentLevel).
    LevelBalancing* (*currentLevel)() = nullptr;
    // A cinematic timeline plays; the director's current cinematic is an in-game one.
    bool (*cinePlaying)() = nullptr;
    bool (*inGameCine)() = nullptr;
    // Sets the speed of the cinematics director's timeline; with `resume` the director then plays on.
    void (*setCinematicSpeed)(double speed, bool resume) = nullptr;
    // A copy of the customer's object for showing in a window, or a fresh customer of the spawner without
    // one; with an animation, the copy plays it and keeps animating while the minigame is open.
    Customer* (*cloneCustomer)(Customer* customer, const TimedAnimation* animation) = nullptr;
    // Fills an interface bar (a FillImage) to the amount.
    void (*fillBar)(engine::Component* bar, float amount) = nullptr;
    // The VFX manager's copy of a particle template at a world point, gone after `liveTime` seconds.
    void (*popParticleVFX)(engine::SceneObject* vfx, glm::vec2 position, float liveTime) = nullptr;

    // Of a customer (never called with none): its scene object; the body type of its character (none
    // without); the upgrade level of the station it is at (none when at none); the luggage it carries; its
    // parameters' MCount (0 without parameters); the service of its current order (none without).
    engine::SceneObject* (*customerObject)(Customer* customer) = nullptr;
    CharacterBodyType* (*customerBodyType)(Customer* customer) = nullptr;
    std::optional<int> (*customerStationLevel)(Customer* customer) = nullptr;
    Luggage* (*customerLuggage)(Customer* customer) = nullptr;
    int (*customerMCount)(Customer* customer) = nullptr;
    Service* (*customerOrderService)(Customer* customer) = nullptr;
    // The customer walks to the exit (MoveToExit(false)), its queued states dropped first with
    // `clearStateQueue`.
    void (*customerToExit)(Customer* customer, bool clearStateQueue) = nullptr;
    // The luggage's form listed for the minigame, made active under `parent`
    // (Luggage::InstantiateForMiniGame, which says when there is none); none without one.
    engine::SceneObject* (*luggageForm)(const Luggage* luggage, engine::Transform* parent,
                                        const MiniGame* miniGame) = nullptr;
    // The product's sprite (never called with none).
    engine::Sprite* (*productSprite)(const Product* product) = nullptr;
    // The hero, when there is one: back to its idle state; its service chain one step longer.
    void (*heroToIdle)() = nullptr;
    void (*heroServiceChainCombo)() = nullptr;

    // The host in use.
    static MiniGameHost& Installed();

    LevelBalancing* CurrentLevel() const { return currentLevel ? currentLevel() : nullptr; }
    bool CinePlaying() const { return cinePlaying && cinePlaying(); }
    bool InGameCine() const { return inGameCine && inGameCine(); }
    void PopParticleVFX(engine::SceneObject* vfx, glm::vec2 position, float liveTime) const {
        if (popParticleVFX && vfx) popParticleVFX(vfx, position, liveTime);
    }
    engine::SceneObject* CustomerObject(Customer* customer) const {
        return customerObject && customer ? customerObject(customer) : nullptr;
    }
    engine::Sprite* ProductSprite(const Product* product) const {
        return productSprite && product ? productSprite(product) : nullptr;
    }
    CharacterBodyType* CustomerBodyType(Customer* customer) const {
        return customerBodyType && customer ? customerBodyType(customer) : nullptr;
    }
    std::optional<int> CustomerStationLevel(Customer* customer) const {
        return customerStationLevel && customer ? customerStationLevel(customer) : std::nullopt;
    }
    Luggage* CustomerLuggage(Customer* customer) const {
        return customerLuggage && customer ? customerLuggage(customer) : nullptr;
    }
    int CustomerMCount(Customer* customer) const {
        return customerMCount && customer ? customerMCount(customer) : 0;
    }
    Service* CustomerOrderService(Customer* customer) const {
        return customerOrderService && customer ? customerOrderService(customer) : nullptr;
    }
    void CustomerToExit(Customer* customer, bool clearStateQueue) const {
        if (customerToExit && customer) customerToExit(customer, clearStateQueue);
    }
    engine::SceneObject* LuggageForm(const Luggage* luggage, engine::Transform* parent,
                                     const MiniGame* miniGame) const {
        return luggageForm && luggage ? luggageForm(luggage, parent, miniGame) : nullptr;
    }
    void HeroToIdle() const {
        if (heroToIdle) heroToIdle();
    }
    void HeroServiceChainCombo() const {
        if (heroServiceChainCombo) heroServiceChainCombo();
    }
};
