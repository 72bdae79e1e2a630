/*
 * Launches the pooled hearts and likes particles and reports when they land. Each flight takes an
 * object from a pool, gives it a time to live equal to the travel duration, and hands its rect to
 * MoveTransformWithCMR together with a callback that runs the arrival event or action. Score
 * hearts fly under the overlay canvas and carry a multiplier; the other hearts go through FlyTo
 * under the hearts canvas, either to a fixed point or to a function that supplies the end. Events
 * are held as plain pointers during a flight, so they must outlive it.
 */
#include "hud/VFXManagerHearts.h"

#include "app/data/GameParameters.h"
#include "app/effects/MoveTransformWithCMR.h"
#include "characters/Customer.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/AutoDespawnPool.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "hud/CustomerMoodUI.h"
#include "hud/ScoreBar_UI.h"
#include "hud/SpinningHeart_UI.h"

ScoreBar_UI* VFXManager::HeartFlights::ScoreBar() {
    // The scene search runs only while the cached reference yields nothing, so a bar that was not
    // found is looked for again with the next heart.
    if (!manager._scoreBar.Get())
        manager._scoreBar = engine::Runtime::Current().FindObjectOfType<ScoreBar_UI>();
    return manager._scoreBar.Get();
}

void VFXManager::HeartFlights::ToScoreBar(bool isGolden, glm::vec2 position, bool upsideDown,
                                          KTN::GameEvent<float>* reached, float heartMultiplier) {
    ScoreBar_UI* bar = ScoreBar();
    // Without a score bar the heart ends where it started, and the event is still handed on with
    // the flight.
    const glm::vec2 end = bar ? bar->BarPositionForCurrentFill(manager.overlayVFXCanvas.Get()) : position;
    // The sign of the up factor turns the curve over: -1 for an upside-down flight, 1 otherwise.
    ToPoint(isGolden, position, end, upsideDown ? -1.0f : 1.0f, true, reached, nullptr, heartMultiplier);
}

engine::RectTransform* VFXManager::HeartFlights::Spawn(KTN::AutoDespawnPool* pool,
                                                       engine::RectTransform* parent, bool isGolden,
                                                       bool showTrail) {
    // Callers get null without a pool and also when the pool yields no heart; they start the move
    // with that result either way.
    if (pool == nullptr) return nullptr;
    auto* heart = static_cast<SpinningHeart_UI*>(pool->Spawn());
    if (heart == nullptr) return nullptr;
    // The heart's life and its movement both use TravelDuration(), so a different flight time has
    // to reach both or the heart would vanish early or linger at its end.
    heart->timeToLive = TravelDuration();
    heart->GetTransform()->SetParent(parent ? parent->GetTransform() : nullptr, false);
    heart->SetTrailVisibility(showTrail);
    // A pooled heart can still carry the look of its last flight, so the normal look is set
    // explicitly too.
    if (isGolden)
        heart->SetForGoldenHeart();
    else
        heart->SetForNormalHeart();
    return heart->GetSceneObject()->GetComponent<engine::RectTransform>();
}

void VFXManager::HeartFlights::ToPoint(bool isGolden, glm::vec2 from, glm::vec2 to, float upFactor,
                                       bool showTrail, KTN::GameEvent<float>* reached,
                                       std::function<void()> action, float heartMultiplier) {
    engine::RectTransform* rect =
        Spawn(manager.spinningHeartsPool.get(), manager.overlayVFXCanvas.Get(), isGolden, showTrail);
    // Without an action the arrival fits inside the function object: a score heart allocates nothing here.
    std::function<void()> arrival;
    // The multiplier is copied into the callback at takeoff: a heart launched with 2.0 reports
    // 2.0, whatever changes during the flight.
    if (action)
        arrival = [reached, action = std::move(action), heartMultiplier] {
            if (reached) reached->Invoke(heartMultiplier);
            action();
        };
    else
        arrival = [reached, heartMultiplier] {
            if (reached) reached->Invoke(heartMultiplier);
        };
    MoveTransformWithCMR::MoveRectTransform(rect, from, to, TravelDuration(), upFactor, std::move(arrival));
}

// One body serves both kinds of end, a point or a function returning one. The trail needs the
// caller's wish and the manager's VFXEnabled together, while ToPoint follows the caller alone.
template <class End>
void VFXManager::HeartFlights::FlyTo(bool isGolden, glm::vec2 from, End to, float upFactor, bool showTrail,
                                     KTN::GameEvent<>* reached, std::function<void()> action) {
    engine::RectTransform* rect = Spawn(manager.spinningHeartsPool.get(), manager.heartsVFXCanvas.Get(),
                                        isGolden, showTrail && manager.VFXEnabled);
    MoveTransformWithCMR::MoveRectTransform(rect, from, std::move(to), TravelDuration(), upFactor,
                                            [reached, action = std::move(action)] {
                                                if (reached) reached->Invoke();
                                                if (action) action();
                                            });
}

void VFXManager::HeartFlights::Fly(bool isGolden, glm::vec2 from, glm::vec2 to, float upFactor,
                                   bool showTrail, KTN::GameEvent<>* reached, std::function<void()> action) {
    FlyTo(isGolden, from, to, upFactor, showTrail, reached, std::move(action));
}

void VFXManager::HeartFlights::Fly(bool isGolden, glm::vec2 from, std::function<glm::vec2()> to,
                                   float upFactor, bool showTrail, KTN::GameEvent<>* reached,
                                   std::function<void()> action) {
    FlyTo(isGolden, from, std::move(to), upFactor, showTrail, reached, std::move(action));
}

void VFXManager::HeartFlights::ToCustomer(Customer* customer, glm::vec3 fromWorld,
                                          engine::RectTransform* canvas) {
    // The end follows the customer while it walks; the customer is watched through a reference.
    engine::Ref<Customer> target(customer);
    // Taken at takeoff so that the end has a value even if the customer is gone before the first
    // query.
    glm::vec2 last = ToCanvas(BalloonAnchorOf(customer), canvas);
    engine::Ref<engine::RectTransform> space(canvas);
    auto follow = [target, space, last]() mutable {
        // The lambda is mutable because it remembers the latest anchor; once the customer is gone,
        // the heart flies on to that last point.
        if (Customer* c = target.Get()) last = ToCanvas(BalloonAnchorOf(c), space.Get());
        return last;
    };
    // The golden or normal look is settled by the mood at takeoff and does not change if the mood
    // does during the flight.
    Fly(IsGoldenMood(customer), ToCanvas(fromWorld, canvas), std::function<glm::vec2()>(std::move(follow)),
        5.0f, false, nullptr, [target] {
            // A customer that left during the flight gets neither the sound nor the mood update.
            Customer* c = target.Get();
            if (c == nullptr) return;
            if (const GameParameters* parameters = GameParameters::Instance())
                KTN::SFXSingletonPlayer::StaticPlay(parameters->customerMoodIncreasedSFX,
                                                    parameters->customerAMG);
            if (CustomerMoodUI* moodUI = c->GetSceneObject()->GetComponent<CustomerMoodUI>())
                moodUI->OnHeartArrivedOnMoodUI(c);
        });
}

void VFXManager::HeartFlights::LikesParticle(glm::vec2 from, glm::vec2 to) {
    engine::RectTransform* canvas = manager.overlayVFXCanvas.Get();
    engine::RectTransform* rect = nullptr;
    // These particles have a pool of their own and bypass Spawn, which would also apply a golden
    // or normal heart look.
    if (manager.smcParticlesPool)
        if (auto* particle = static_cast<SpinningHeart_UI*>(manager.smcParticlesPool->Spawn())) {
            particle->timeToLive = TravelDuration();
            particle->GetTransform()->SetParent(canvas ? canvas->GetTransform() : nullptr, false);
            particle->SetTrailVisibility(true);
            rect = particle->GetSceneObject()->GetComponent<engine::RectTransform>();
        }
    // Arrival is announced through the global event rather than one passed in by the caller.
    MoveTransformWithCMR::MoveRectTransform(rect, from, to, TravelDuration(), 1.0f, [] {
        KTN::GameEventSystem::Events().SmcParticleReachedScore.Invoke();
    });
}
