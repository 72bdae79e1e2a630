#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/data/PerformanceQuality.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/GameEvent.h"
#include "framework/Singleton.h"

class BaseObjective;
class CharacterBehaviour;
class Customer;
class FindTheMouseGame;
class GameButton;
class GenericTextFeedbackUI;
class InWorldHeartVFX;
class LevelComposition;
class SmcTier;
class TextWithScoreFeedbackUI;
class VFXMessageFeedbackUI;
class VFXSimpleText;
class Hero;
class ParticleVFX;
class ScoreBar_UI;
class SelfCookingItemButton;
class DecayClock_UI;
class SpinningHeart_UI;
class Station;
class WorkClock_UI;
struct CustomerAndAnimation;
struct FeedbackSimpleText;
struct SmcParticleDestination;
struct VFXPosition;

namespace engine {
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
namespace KTN {
class Music;
class AutoDespawnPool;
class AutoDespawnPoolableComponent;
}  // namespace KTN

// The shift's visual feedback. Hearts fly along curves for GameParameters.heartFXTravelDuration ms of game
// time: to the score bar, where their arrival event carries the heart's multiplier to the score, or to a
// customer's mood display. Pooled particles answer taps, minigames, confetti and mood drops; clocks count
// down timed work.
class VFXManager : public KTN::Singleton<VFXManager> {
public:
    ENGINE_TYPE(VFXManager, KTN::Singleton<VFXManager>)

    VFXManager();
    ~VFXManager() override;
    void Describe(engine::FieldVisitor& visitor) override;

    // Listens to the catalogue events, then builds the pools (a pool without its template is reported and
    // its effect skipped).
    void OnEnabled() override;
    void OnDisabled() override;
    // The key C pops confetti.
    void OnFrame() override;

    // A confetti object from its pool at the origin.
    void PopConfettiParticles();
    // A confetti-rain object at the world position, with z 0.
    void PopConfettiRainParticles(glm::vec3 position);
    // Every active confetti and confetti rain back in its pool at once.
    void DeactivateConfettiVFX();

    // One checkout heart, upside down, arriving as `checkoutHeartReachedScore`.
    void PopCheckoutHeartToScore(Customer* customer);
    // The quick-assign text, then its heart, arriving as `quickAssignHeartReachedScore`.
    void OnQuickAssign(Customer* customer);
    // A heart from the customer to the score bar; nothing for a missing customer.
    void PopHeartFromCustomerToScore(Customer* customer, bool upsideDown, KTN::GameEvent<float>* reached);
    // A normal heart from the button's world position to the score bar with multiplier 1.
    void PopHeartFromGameButtoToScore(GameButton* button, bool upsideDown, KTN::GameEvent<float>* reached);
    // A score heart from a position in the overlay canvas to the score bar's fill front, trail on.
    void PopHeartFromPositionToScore(bool isGolden, glm::vec2 position, bool upsideDown,
                                     KTN::GameEvent<float>* reached, float heartMultiplier);
    // A pooled heart under the overlay canvas flying from `from` to `to`; on arrival the event (when set)
    // gets the multiplier, then the action (when set) runs. Without a heart template the flight still runs.
    void PopHeartScore(bool isGolden, glm::vec2 from, glm::vec2 to, float upFactor, bool showTrail,
                       KTN::GameEvent<float>* reached, std::function<void()> action, float heartMultiplier);
    // A heart under the hearts canvas to a fixed point or to one asked every frame; the trail shows only
    // when asked and effects are enabled.
    void PopHeart(bool isGolden, glm::vec2 from, glm::vec2 to, float upFactor, bool showTrail,
                  KTN::GameEvent<>* reached, std::function<void()> action);
    void PopHeart(bool isGolden, glm::vec2 from, std::function<glm::vec2()> to, float upFactor,
                  bool showTrail, KTN::GameEvent<>* reached, std::function<void()> action);
    // Mood hearts that follow the customer and land on its mood display.
    void PopHeartFromHeroToCustomer(Customer* customer);
    void PopHeartFromStationToCustomer(Station* station, Customer* customer);
    // A mood heart from the station or the hero, and hearts over the customer.
    void OnMoodIncreased(Customer* customer);
    // `heartCount` score hearts from the world position, each followed by a wait of `delay` game seconds.
    engine::Routine ShowHeartsAtPos(glm::vec3 position, int heartCount, float delay);
    void PopHeartsFromPos(glm::vec3 position);
    // A likes particle to the likes meter, arriving as `SmcParticleReachedScore`.
    void PopSmcParticle(SmcParticleDestination destination);
    // An object of the pool at the world point under the pointer.
    void CreateParticlesOnClick(KTN::AutoDespawnPool* pool);
    void CreateParticlesOnPosition(KTN::AutoDespawnPool* pool, glm::vec3 position);
    // Minigame click or success particles where the target is now; another pool name shows nothing.
    void CreateParticlesOnTransform(VFXPosition position);
    void OnEventProgress(glm::vec2 position);
    void OnMinigameSuccess();
    void OnMoodDrop(Customer* customer);
    // After 0.1 s of game time every flying heart, likes particle and confetti goes back to its pool; the
    // flights keep running and still arrive.
    void StopAllVFX();
    void DeactivateGameplayVFX();
    void OnQualitySet(PerformanceQuality quality);
    // A clock over the customer for work longer than `minimumTimeForClock`.
    void OnCustomerWorkStarted(CustomerAndAnimation work);
    // A decay clock over a button that decays and has a clock point.
    void OnSelfCookingStarted(SelfCookingItemButton* button);
    // A copy of the burst template over a just-upgraded object, scaled, gone after 1 second; counted.
    void PopUpgradedParticles(glm::vec3 position, glm::vec3 scale);
    // A copy of the template at (x, y, 0) under the overlay canvas at scale 1, gone after `liveTime` seconds.
    void PopParticleVFX(engine::SceneObject* particleTemplate, glm::vec2 position, float liveTime);
    // The photo flash flies between two world points under the hearts canvas; it removes itself.
    void PhotoParticles(glm::vec2 from, glm::vec2 to);

    // Text side: floating texts over a world point and centred messages at the message anchor, each on its
    // own text canvas; the star messages of `scoreChanged`; the music of the start and end of service.
    void OnQuickAction(Customer* customer);
    void OnQuickService(Customer* customer);
    void OnTrashCleaned(glm::vec3 position);
    void OnCheckoutCombo(int combo);
    void OnServiceChainCombo(int combo);
    void OnScoreChanged(int score);
    void OnStarReached(int star);
    void OnStartOfService(LevelComposition* composition);
    void OnEndOfService();
    void OnStartOfShop();
    void OnTierLevelReached(SmcTier* tier);
    void OnObjectiveProgress(BaseObjective* objective);
    void OnObjectiveEnded(BaseObjective* objective);
    void ShowEndMessage(BaseObjective* objective);
    void OnMouseFound(FindTheMouseGame* game);
    void OnMoleFound(engine::Transform* mole);
    // A floating text on a text canvas at the world point; none without its template.
    GenericTextFeedbackUI* CreateGenericTextVFX(const std::string& text, glm::vec3 position);
    // A floating text and its score ("+0;-0") on a text canvas at the world point; a missing template is an
    // error line naming `field`.
    TextWithScoreFeedbackUI* CreateScoreTextVFX(const std::string& text, int score, glm::vec3 position,
                                                TextWithScoreFeedbackUI* textWithScoreVFXTemplate,
                                                const char* field = "textWithScoreVFXTemplate");
    // A message with its display time in ms and its icons on a text canvas at the world point.
    VFXMessageFeedbackUI* CreateMessageFeedbackTextVFX(const std::string& text,
                                                       int delayBeforeDisappearAnimation,
                                                       const std::vector<engine::Sprite*>& icons,
                                                       bool useUnlockVFX, glm::vec3 position);
    // A plain message at the message anchor for its display time.
    VFXSimpleText* ShowSimpleText(FeedbackSimpleText message);
    // The localized start-of-service message for 1000 ms with its icon, on the scene's manager.
    static void ShowStartOfService();
    Hero* hero();

    engine::Ref<GenericTextFeedbackUI> genericTextVFXTemplate;
    engine::Ref<TextWithScoreFeedbackUI> checkoutComboVFXTemplate;
    engine::Ref<TextWithScoreFeedbackUI> serviceChainComboVFXTemplate;
    engine::Ref<TextWithScoreFeedbackUI> objectiveAdvanceVFXTemplate;
    engine::Ref<VFXMessageFeedbackUI> messageFeedbackVFXTemplate;
    engine::Ref<VFXSimpleText> simpleTextVFXTemplate;
    std::vector<int> particlesCountForStars;
    engine::Ref<SpinningHeart_UI> spinningHeartFeedback;
    engine::Ref<SpinningHeart_UI> SmcParticle;
    engine::Ref<InWorldHeartVFX> inWorldHeartVFX;
    engine::Ref<engine::RectTransform> overlayVFXCanvas;
    engine::Ref<engine::RectTransform> heartsVFXCanvas;
    engine::Ref<KTN::AutoDespawnPoolableComponent> moodDropVFX;
    engine::Ref<InWorldHeartVFX> moodDropParticles;
    engine::Ref<ParticleVFX> clickVFX;
    engine::Ref<ParticleVFX> minigameClickVFX;
    engine::Ref<ParticleVFX> minigameSuccessVFX;
    engine::Ref<ParticleVFX> confettiVFX;
    engine::Ref<engine::SceneObject> photoVFX;
    engine::Ref<ParticleVFX> confettiRainVFX;
    engine::Ref<engine::SceneObject> upgradedVFX;
    engine::Ref<WorkClock_UI> workClock;
    engine::Ref<DecayClock_UI> decayClock;
    int minimumTimeForClock = 500;
    engine::Ref<engine::Sprite> startOfServiceIcon;
    engine::Ref<engine::Sprite> endOfServiceIcon;
    engine::Ref<engine::Sprite> starIcon;
    bool VFXEnabled = true;
    engine::Ref<engine::Transform> messageFeedbackVFXAnchor;
    std::unique_ptr<KTN::AutoDespawnPool> clickParticlesPool;
    std::unique_ptr<KTN::AutoDespawnPool> minigameClickParticlesPool;
    std::unique_ptr<KTN::AutoDespawnPool> minigameSuccessParticlesPool;
    std::unique_ptr<KTN::AutoDespawnPool> confettiParticlesPool;
    std::unique_ptr<KTN::AutoDespawnPool> confettiRainParticlesPool;
    std::unique_ptr<KTN::AutoDespawnPool> moodDropPool;
    std::unique_ptr<KTN::AutoDespawnPool> moodDropParticlesPool;
    std::unique_ptr<KTN::AutoDespawnPool> inWorldHeartVFXPool;
    std::unique_ptr<KTN::AutoDespawnPool> spinningHeartsPool;
    std::unique_ptr<KTN::AutoDespawnPool> smcParticlesPool;
    int previousScore = 0;

    int upgradedParticlesPopped = 0;
    glm::vec3 lastUpgradedParticlesPosition{0.0f};

private:
    // The heart flights and the text effects, which the operations above hand their work to
    // (hud/VFXManagerHearts.h, hud/VFXManagerTexts.h).
    class HeartFlights;
    class TextEffects;
    std::unique_ptr<HeartFlights> flights;
    std::unique_ptr<TextEffects> texts;

    // A pool of `size` clones of the template under the canvas; none, with an error line naming the field,
    // without a template.
    std::unique_ptr<KTN::AutoDespawnPool> BuildPool(const char* field,
                                                    KTN::AutoDespawnPoolableComponent* poolTemplate, int size,
                                                    engine::RectTransform* parent);
    static void SpawnAt(KTN::AutoDespawnPool* pool, glm::vec3 position);
    engine::Routine StopVFXAfterDelay();
    // The character's balloon anchor; the origin without a character.
    static glm::vec3 BalloonAnchorOf(CharacterBehaviour* behaviour);
    // The bonus sound and the localized key as a floating text over the customer.
    void QuickText(Customer* customer, const char* key);
    static glm::vec2 ToCanvas(glm::vec3 world, const engine::RectTransform* canvas);
    static int TravelDuration();
    static bool IsGoldenMood(Customer* customer);
    glm::vec3 MessageAnchor() const;
    engine::Routine ShowChainComboAfterDelay(int combo);
    engine::Routine ShowEndMessageAfterDelay(engine::Ref<BaseObjective> objective, int delay);
    engine::Routine PlayLocationMusicAfterDelay(KTN::Music* music);
    engine::Ref<Hero> _hero;
    engine::Ref<ScoreBar_UI> _scoreBar;
};
