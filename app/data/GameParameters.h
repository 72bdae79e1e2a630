#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "characters/TimedAnimation.h"
#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/LayerMask.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"
#include "minigames/GestureTemplate.h"
#include "story/AnimationPropsSettings.h"

namespace engine {
class AnimatorController;
class AudioMixerGroup;
class SceneObject;
class Sprite;
class TimelineAsset;
}  // namespace engine
class BaseGesture;
class CharacterParameters;
class LevelBalancing;
class Luggage;
class MiniGameTopBar_UI;
namespace KTN {
class Music;
class SFX;
}  // namespace KTN
class Product;

// The tray's layout for one number of slots.
struct TrayInfo {
    void Describe(engine::FieldVisitor& visitor);

    int TraySize = 0;
    int GridCapacity = 0;
    float BackgroundWidth = 0.0f;
    float BackgroundHeigh = 0.0f;
};

// Every field but the sounds, in declared order: type, name, default of a new asset. Times are
// milliseconds (level milliseconds where a level-time wait uses them).
#define GAME_PARAMETERS_FIELDS(X)                                            \
    X(std::vector<engine::TimelineAsset*>, LocalizationExtraTimelines, {})   \
    X(Product*, lobbyKeyProduct, nullptr)                                    \
    X(engine::LayerMask, layersToProject, {})                                \
    X(TimedAnimation, defaultWork, {})                                       \
    X(std::vector<std::string>, LoadingScreenDescriptions, {})               \
    X(std::string, LoadingScreenLocalKey, {})                                \
    X(int, timeForQuickAssign, 10000)                                        \
    X(int, HeartsForTutorialPopup, 3)                                        \
    X(LevelBalancing*, BalancingToStartWithShop, nullptr)                    \
    X(LevelBalancing*, MouseTutorLevel, nullptr)                             \
    X(int, quickAssignPoints, 10)                                            \
    X(int, heartPoints, 10)                                                  \
    X(int, oneHeartCheckoutDuration, 350)                                    \
    X(int, checkoutComboStartsOnClient, 2)                                   \
    X(int, moneyForEachStarReached, 100)                                     \
    X(AnimationPropsSettings, PhoneProp, {})                                 \
    X(std::vector<std::string>, checkoutComboText, {})                       \
    X(std::vector<KTN::SFX*>, checkoutComboSFX, {})                          \
    X(std::vector<int>, checkoutComboScore, {})                              \
    X(std::vector<std::string>, serviceChainComboText, {})                   \
    X(std::vector<int>, serviceChainComboScore, {})                          \
    X(int, CleanTableDelay, 0)                                               \
    X(int, ScorePerCleanStation, 0)                                          \
    X(CharacterParameters*, DefaultCharacterParameters, nullptr)             \
    X(int, mouthMoveSpeedRatio, 50)                                          \
    X(engine::AnimatorController*, cineCharacterAnimatorController, nullptr) \
    X(std::vector<engine::Sprite*>, stockSprite, {})                         \
    X(engine::Color, trayItemUIPreviewColor, {})                             \
    X(int, trayItemUImoveDownDuration, 200)                                  \
    X(int, trayItemUIremoveDuration, 300)                                    \
    X(std::vector<::TrayInfo>, TrayInfo, {})                                 \
    X(int, OverrideTraySize, 0)                                              \
    X(std::vector<LevelBalancing*>, LevelsWithMasks, {})                     \
    X(engine::Color, productButtonNotAvailableColor, {})                     \
    X(engine::SceneObject*, CustomerPostProp, nullptr)                       \
    X(engine::Color, defaultFillColor, {})                                   \
    X(engine::Color, miniGameFillColor, {})                                  \
    X(engine::Color, simpleGameFillColor, {})                                \
    X(engine::Color, errorBlinkColor, {})                                    \
    X(int, numberOfBlinks, 3)                                                \
    X(int, oneBlinkDuration, 500)                                            \
    X(float, materialHighlightEmission, 0.5f)                                \
    X(int, materialHighlightFadeSpeed, 100)                                  \
    X(int, materialHighlightOneBlinkDuration, 500)                           \
    X(engine::Color, materialErrorBlinkColor, {})                            \
    X(int, materialErrorNumberOfBlinks, 3)                                   \
    X(int, materialErrorOneBlinkDuration, 500)                               \
    X(glm::vec3, itemButtonScaleOnPressed, glm::vec3(0.9f))                  \
    X(engine::Color, materialFlickColor, {})                                 \
    X(int, materialFlickNumberOfBlinks, 2)                                   \
    X(int, materialFlickBlinkDuration, 500)                                  \
    X(int, restockHintAppearanceDelay, 4000)                                 \
    X(int, stationAskedHintAppearanceDelay, 4000)                            \
    X(int, productAskedHintAppearanceDelay, 4000)                            \
    X(int, BarProductDeleteTime, 3000)                                       \
    X(int, lootToTrayTravelDuration, 1000)                                   \
    X(int, lootToCocktailTravelDuration, 600)                                \
    X(engine::AudioMixerGroup*, timelineSFXAMG, nullptr)                     \
    X(int, heartFXTravelDuration, 500)                                       \
    X(int, heartBlinkTimeDuration, 2500)                                     \
    X(int, heartBlinkFlashDuration, 150)                                     \
    X(int, heartCountWhenMouseFound, 5)                                      \
    X(std::vector<std::string>, customerWaitAnimationTriggers, {})           \
    X(int, delayBeforeEndOfShiftPopup, 0)                                    \
    X(engine::SceneObject*, GreenCheckmarkTemplate, nullptr)                 \
    X(engine::SceneObject*, RedRemovingMarkTemplate, nullptr)                \
    X(MiniGameTopBar_UI*, minigameTopbar, nullptr)                           \
    X(int, challengeScoreSpeed, 5000)                                        \
    X(float, challengeScoreFactor, 1.0f)                                     \
    X(std::vector<Luggage*>, luggages, {})                                   \
    X(std::vector<Luggage*>, littleSuitcases, {})                            \
    X(std::vector<Luggage*>, bigSuitcases, {})                               \
    X(std::vector<GestureTemplate>, templatesForGestureTypes, {})            \
    X(int, maxMoodGainForBasicService, kDefaultBasicServiceGain)             \
    X(int, maxMoodGainForSimpleGame, 3)                                      \
    X(int, maxMoodGainForMiniGame, 4)                                        \
    X(int, maxMoodGainForSelfTreatment, kDefaultSelfTreatmentGain)           \
    X(int, scoreForFindingMouse, 50)                                         \
    X(float, angryMoodThreshold, 0.4f)                                       \
    X(float, happyMoodThreshold, 0.6f)                                       \
    X(int, phoneAppOpeningAnimationTime, 500)                                \
    X(engine::SceneObject*, workGauge, nullptr)

// The sounds, in declared order, in groups that each begin with their mixer group (and the station group's
// curve, which no operation reads).
// clang-format off
#define GAME_PARAMETERS_SOUNDS(G, S, M, C) \
    G(objectiveAMG) S(objectiveCompletedSFX) S(objectiveFailedSFX) S(objectiveProgressSFX) S(tutorialBalloonCloseSFX) \
    G(scoreAMG) S(firstStarReachedSFX) S(secondStarReachedSFX) S(thirdStarReachedSFX) S(heartFliesToGUISFX) \
    G(resultScreenAMG) S(result1StarReached) S(result2StarReached) S(result3StarReached) S(resultObjectiveReached) \
    G(compoundAMG) S(compoundPopsSFX) S(compoundMergeSFX) \
    G(trayAMG) S(itemArrivedOnTraySFX) S(removeItemFromTraySFX) S(trayFullSFX) \
    G(miniGameAMG) S(miniGameCompletedSFX) S(miniGameFailedSFX) S(miniGameCorrectSFX) S(miniGameIncorrectSFX) \
        S(mousePopsSFX) S(mouseCatchedSFX) S(simpleGamePopsSFX) S(simpleGameCompletedSFX) S(OfficeSafeMoveSFX) \
        S(OfficeSafePadKeySFX) S(OfficeSafePulsingLightYellowSFX) S(OfficeSafePulsingLightRedSFX) \
        S(MinigameSignatureSFX) S(MinigameCheckmarkSFX) S(OfficeNextPaperSFX) S(LimeCutSFX) S(ChampagnePourSFX) \
        S(ChampagneOverflowSFX) S(MinigameLoosingHeartSFX) S(RurodozMessageArrived) S(RurodozMessageSent) \
        S(PickupLuggageSFX) \
    G(customerAMG) S(customerBalloonPopUpSFX) S(customerBecomesGoldenSFX) S(customerMoodIncreasedSFX) \
        S(customerMoodDecreasedSFX) S(customerSpawnSFX) S(ObjectiveBalloonAppearSFX) S(SmcScoreGainedSFX) \
        S(LuggageDropSFX) S(BonusSoundSFX) S(HeroWorkSFX) \
    G(stationAMG) S(sendStationErrorSFX) S(FrogEatingSFX) S(BellReadySFX) S(BellClickSFX) S(RestockSFX) \
        S(CleanTableSFX) S(BarClickPreparedCocktailSFX) S(BarDiscardGlassSFX) S(BarMixCocktailsSFX) \
        C(SoundSliverCurve) \
    G(worldMapAMG) S(sliderMusicDragSFX) S(sliderSoundDragSFX) S(mapFirstStarSFX) S(mapSecondStarSFX) \
        S(mapThirdSFX) S(NodeUnlockedSFX) S(BlockedNodeClickSFX) S(ApplicationOpenedSFX) S(ApplicationCloseedSFX) \
        S(CommonLockedClickSFX) \
    G(worldMapAmbienceAMG) S(HomescreenAmbienceSFX) S(noStockSFX) S(flyingProductSFX) S(genericButtonClickedSFX) \
        S(shopPurchaseSFX) S(tierLevelReachedSFX) S(tutorialBalloonClick) \
    M(endOfServiceMusic) M(enteringShopMusic) M(dayEndSuccessMusic) M(dayEndFailedMusic)
// clang-format on

// The global tuning asset that is not per level: scores and combo tables, loading-screen texts, timings,
// mood limits and thresholds, object templates, luggage kinds and the game's sounds.
class GameParameters : public KTN::SettingsAssetSingleton<GameParameters> {
public:
    ENGINE_TYPE(GameParameters, KTN::SettingsAssetSingleton<GameParameters>)
    static constexpr KTN::ScriptableSingletonFolderAttribute<GameParameters> scriptableSingletonFolder{
        "Parameters"};
    static constexpr int kDefaultBasicServiceGain = 2;
    static constexpr int kDefaultSelfTreatmentGain = 1;

    void Describe(engine::FieldVisitor& visitor) override;

    // stockSprite[stock clamped to the array]; none (with an error line) when empty.
    engine::Sprite* spriteForStock(int stock) const;
    // Empty below checkoutComboStartsOnClient; else the localized text of the combo step (clamped to the
    // array), playing that step's sound on customerAMG.
    std::string TextForCheckoutCombo(int comboValue) const;
    int ScoreForCheckoutCombo(int comboValue) const;
    std::string TextForServiceChaiCombo(int comboValue) const;
    int ScoreForServiceChainCombo(int comboValue) const;
    // The popup template of the first entry of the instance's list for exactly that type; throws
    // "No prefab for gesture type found " + the type's name when none.
    static BaseGesture* GetTemplateForGesture(GestureType paramGestureType);

#define GAME_PARAMETERS_DECLARE(Type, name, initial) Type name = initial;
    GAME_PARAMETERS_FIELDS(GAME_PARAMETERS_DECLARE)
#undef GAME_PARAMETERS_DECLARE
#define GAME_PARAMETERS_GROUP(name) engine::AudioMixerGroup* name = nullptr;
#define GAME_PARAMETERS_SFX(name) KTN::SFX* name = nullptr;
#define GAME_PARAMETERS_MUSIC(name) KTN::Music* name = nullptr;
#define GAME_PARAMETERS_CURVE(name) engine::AnimationCurve name;
    GAME_PARAMETERS_SOUNDS(GAME_PARAMETERS_GROUP, GAME_PARAMETERS_SFX, GAME_PARAMETERS_MUSIC,
                           GAME_PARAMETERS_CURVE)
#undef GAME_PARAMETERS_CURVE
#undef GAME_PARAMETERS_GROUP
#undef GAME_PARAMETERS_SFX
#undef GAME_PARAMETERS_MUSIC
};
