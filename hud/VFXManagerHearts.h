#pragma once
// The heart flights of the visual feedback manager: hearts from the manager's pool that fly along curves to
// the score bar (their arrival event carrying the heart's multiplier) or to a customer's mood display, and
// the likes particles that fly to the likes meter. The manager's heart operations hand their work here.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "hud/VFXManager.h"

class VFXManager::HeartFlights {
public:
    explicit HeartFlights(VFXManager& manager) : manager(manager) {}

    // A score heart under the overlay canvas; on arrival the event (when set) gets the multiplier, then the
    // action (when set) runs.
    void ToPoint(bool isGolden, glm::vec2 from, glm::vec2 to, float upFactor, bool showTrail,
                 KTN::GameEvent<float>* reached, std::function<void()> action, float heartMultiplier);
    // A score heart from the position to the score bar's fill front, trail on.
    void ToScoreBar(bool isGolden, glm::vec2 position, bool upsideDown, KTN::GameEvent<float>* reached,
                    float heartMultiplier);
    // A heart under the hearts canvas to a fixed point or to one asked every frame.
    void Fly(bool isGolden, glm::vec2 from, glm::vec2 to, float upFactor, bool showTrail,
             KTN::GameEvent<>* reached, std::function<void()> action);
    void Fly(bool isGolden, glm::vec2 from, std::function<glm::vec2()> to, float upFactor, bool showTrail,
             KTN::GameEvent<>* reached, std::function<void()> action);
    // A mood heart that follows the customer and lands on its mood display.
    void ToCustomer(Customer* customer, glm::vec3 fromWorld, engine::RectTransform* canvas);
    void LikesParticle(glm::vec2 from, glm::vec2 to);

private:
    // A pooled heart under `parent` with the flight's time to live and look; none without a pool.
    engine::RectTransform* Spawn(KTN::AutoDespawnPool* pool, engine::RectTransform* parent, bool isGolden,
                                 bool showTrail);
    template <class End>
    void FlyTo(bool isGolden, glm::vec2 from, End to, float upFactor, bool showTrail,
               KTN::GameEvent<>* reached, std::function<void()> action);
    ScoreBar_UI* ScoreBar();

    VFXManager& manager;
};
