/*
 * Declares the game's general tuning record and generates its members from two macro lists.
 * GAME_PARAMETERS_FIELDS and GAME_PARAMETERS_SOUNDS take other macros as arguments: the class body
 * expands them into member declarations, and Describe expands them again into visitor calls, so
 * one new row gives both. Rows marked B also carry limits, which reach the visitor but not the
 * declarations. The lookup methods then turn a count, a stock or a gesture type into an entry of
 * the tables that these rows declare.
 */
#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "app/data/AnimationPropsSettings.h"
#include "app/data/ContentBounds.h"
#include "app/data/Fwd.h"
#include "app/data/GestureTemplate.h"
#include "app/data/TimedAnimation.h"
#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/LayerMask.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace engine {
// These types appear below as pointers, alone or in vectors, so a declaration is enough; code that
// uses their members must include their headers itself.
class AnimatorController;
class AudioMixerGroup;
class SceneObject;
class Sprite;
class TimelineAsset;
}  // namespace engine
// Fwd.h declares this class and MiniGameTopBar_UI too; repeating a class declaration is allowed
// and changes nothing.
class LevelBalancing;
class MiniGameTopBar_UI;
namespace KTN {
class Music;
class SFX;
}  // namespace KTN

// The tray's layout for one number of slots.
struct TrayInfo {
    // Both counts are passed with the limits 0 to kMaxTraySize, which is 16, so a value of 17 in
    // the asset is out of bounds and the field keeps its default 0. The two background sizes are
    // passed without limits.
    void Describe(engine::FieldVisitor& visitor);

    // Nothing here keeps the entries of the TrayInfo list unique or sorted by this number.
    int TraySize = 0;
    // Has the same limits as TraySize, but the two are checked separately, so one may be larger
    // than the other.
    int GridCapacity = 0;
    float BackgroundWidth = 0.0f;
    // The visitor's key has this same spelling; the member and the string in Describe have to
    // change together with the stored assets.
    float BackgroundHeigh = 0.0f;
};

// Every field but the sounds, in declared order: type, name, default of a new asset, and for B the bounds a
// value read must keep (numbers that size time or memory; see app/data/ContentBounds.h). Times are
// milliseconds (level milliseconds where a level-time wait uses them).
#define GAME_PARAMETERS_FIELDS(X, B)                                             \
    X(std::vector<engine::TimelineAsset*>, LocalizationExtraTimelines, {})       \
    X(Product*, lobbyKeyProduct, nullptr)                                        \
    X(engine::LayerMask, layersToProject, {})                                    \
    X(TimedAnimation, defaultWork, {})                                           \
    X(std::vector<std::string>, LoadingScreenDescriptions, {})                   \
    X(std::string, LoadingScreenLocalKey, {})                                    \
    B(int, timeForQuickAssign, 10000, 0, ContentBounds::kMaxStepMs)              \
    X(int, HeartsForTutorialPopup, 3)                                            \
    X(LevelBalancing*, BalancingToStartWithShop, nullptr)                        \
    X(LevelBalancing*, MouseTutorLevel, nullptr)                                 \
    X(int, quickAssignPoints, 10)                                                \
    X(int, heartPoints, 10)                                                      \
    B(int, oneHeartCheckoutDuration, 350, 0, ContentBounds::kMaxStepMs)          \
    B(int, checkoutComboStartsOnClient, 2, 0, ContentBounds::kMaxCombo)          \
    X(int, moneyForEachStarReached, 100)                                         \
    X(AnimationPropsSettings, PhoneProp, {})                                     \
    X(std::vector<std::string>, checkoutComboText, {})                           \
    X(std::vector<KTN::SFX*>, checkoutComboSFX, {})                              \
    X(std::vector<int>, checkoutComboScore, {})                                  \
    X(std::vector<std::string>, serviceChainComboText, {})                       \
    X(std::vector<int>, serviceChainComboScore, {})                              \
    B(int, CleanTableDelay, 0, 0, ContentBounds::kMaxStepMs)                     \
    X(int, ScorePerCleanStation, 0)                                              \
    X(CharacterParameters*, DefaultCharacterParameters, nullptr)                 \
    X(int, mouthMoveSpeedRatio, 50)                                              \
    X(engine::AnimatorController*, cineCharacterAnimatorController, nullptr)     \
    X(std::vector<engine::Sprite*>, stockSprite, {})                             \
    X(engine::Color, trayItemUIPreviewColor, {})                                 \
    B(int, trayItemUImoveDownDuration, 200, 0, ContentBounds::kMaxStepMs)        \
    B(int, trayItemUIremoveDuration, 300, 0, ContentBounds::kMaxStepMs)          \
    X(std::vector<::TrayInfo>, TrayInfo, {})                                     \
    B(int, OverrideTraySize, 0, 0, ContentBounds::kMaxTraySize)                  \
    X(std::vector<LevelBalancing*>, LevelsWithMasks, {})                         \
    X(engine::Color, productButtonNotAvailableColor, {})                         \
    X(engine::SceneObject*, CustomerPostProp, nullptr)                           \
    X(engine::Color, defaultFillColor, {})                                       \
    X(engine::Color, miniGameFillColor, {})                                      \
    X(engine::Color, simpleGameFillColor, {})                                    \
    X(engine::Color, errorBlinkColor, {})                                        \
    B(int, numberOfBlinks, 3, 0, ContentBounds::kMaxRepeats)                     \
    B(int, oneBlinkDuration, 500, 0, ContentBounds::kMaxStepMs)                  \
    X(float, materialHighlightEmission, 0.5f)                                    \
    X(int, materialHighlightFadeSpeed, 100)                                      \
    B(int, materialHighlightOneBlinkDuration, 500, 0, ContentBounds::kMaxStepMs) \
    X(engine::Color, materialErrorBlinkColor, {})                                \
    B(int, materialErrorNumberOfBlinks, 3, 0, ContentBounds::kMaxRepeats)        \
    B(int, materialErrorOneBlinkDuration, 500, 0, ContentBounds::kMaxStepMs)     \
    X(glm::vec3, itemButtonScaleOnPressed, glm::vec3(0.9f))                      \
    X(engine::Color, materialFlickColor, {})                                     \
    B(int, materialFlickNumberOfBlinks, 2, 0, ContentBounds::kMaxRepeats)        \
    B(int, materialFlickBlinkDuration, 500, 0, ContentBounds::kMaxStepMs)        \
    B(int, restockHintAppearanceDelay, 4000, 0, ContentBounds::kMaxStepMs)       \
    B(int, stationAskedHintAppearanceDelay, 4000, 0, ContentBounds::kMaxStepMs)  \
    B(int, productAskedHintAppearanceDelay, 4000, 0, ContentBounds::kMaxStepMs)  \
    B(int, BarProductDeleteTime, 3000, 0, ContentBounds::kMaxStepMs)             \
    B(int, lootToTrayTravelDuration, 1000, 0, ContentBounds::kMaxStepMs)         \
    B(int, lootToCocktailTravelDuration, 600, 0, ContentBounds::kMaxStepMs)      \
    X(engine::AudioMixerGroup*, timelineSFXAMG, nullptr)                         \
    B(int, heartFXTravelDuration, 500, 0, ContentBounds::kMaxStepMs)             \
    B(int, heartBlinkTimeDuration, 2500, 0, ContentBounds::kMaxStepMs)           \
    B(int, heartBlinkFlashDuration, 150, 0, ContentBounds::kMaxStepMs)           \
    B(int, heartCountWhenMouseFound, 5, 0, ContentBounds::kMaxRepeats)           \
    X(std::vector<std::string>, customerWaitAnimationTriggers, {})               \
    B(int, delayBeforeEndOfShiftPopup, 0, 0, ContentBounds::kMaxStepMs)          \
    X(engine::SceneObject*, GreenCheckmarkTemplate, nullptr)                     \
    X(engine::SceneObject*, RedRemovingMarkTemplate, nullptr)                    \
    X(MiniGameTopBar_UI*, minigameTopbar, nullptr)                               \
    X(int, challengeScoreSpeed, 5000)                                            \
    X(float, challengeScoreFactor, 1.0f)                                         \
    X(std::vector<Luggage*>, luggages, {})                                       \
    X(std::vector<Luggage*>, littleSuitcases, {})                                \
    X(std::vector<Luggage*>, bigSuitcases, {})                                   \
    X(std::vector<GestureTemplate>, templatesForGestureTypes, {})                \
    X(int, maxMoodGainForBasicService, kDefaultBasicServiceGain)                 \
    X(int, maxMoodGainForSimpleGame, 3)                                          \
    X(int, maxMoodGainForMiniGame, 4)                                            \
    X(int, maxMoodGainForSelfTreatment, kDefaultSelfTreatmentGain)               \
    X(int, scoreForFindingMouse, 50)                                             \
    X(float, angryMoodThreshold, 0.4f)                                           \
    X(float, happyMoodThreshold, 0.6f)                                           \
    B(int, phoneAppOpeningAnimationTime, 500, 0, ContentBounds::kMaxStepMs)      \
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
    // Default of maxMoodGainForBasicService, given a name so that other code can use the number
    // without an instance. A value read from the asset replaces the field, not this constant, so
    // the two can differ at run time.
    static constexpr int kDefaultBasicServiceGain = 2;
    // Default of maxMoodGainForSelfTreatment, under the same rule: read the field for the value in
    // force.
    static constexpr int kDefaultSelfTreatmentGain = 1;

    // Visits the base's fields first, then the general fields, then the sounds, each list in its
    // written order. A member declared by hand in the class, outside the two lists, would not be
    // visited until Describe got a line for it.
    void Describe(engine::FieldVisitor& visitor) override;

    // stockSprite[stock clamped to the array]; none (with an error line) when empty.
    engine::Sprite* spriteForStock(int stock) const;
    // Empty below checkoutComboStartsOnClient; else the localized text of the combo step (clamped to the
    // array), playing that step's sound on customerAMG.
    std::string TextForCheckoutCombo(int comboValue) const;
    // Returns 0 below checkoutComboStartsOnClient, then one table entry per further checkout,
    // staying on the last. With the start at 2 and scores 10, 20, 30, a combo of 1 gives 0, 2
    // gives 10, 4 gives 30 and 9 still gives 30. An empty table gives 0 with an error line. Unlike
    // the text method it plays no sound, so it can be called repeatedly without effect on the
    // player. The start may be set to 0, and then a combo of 0 already earns the first entry.
    int ScoreForCheckoutCombo(int comboValue) const;
    // The localized text for a chain of services, empty below 1. The start is fixed at 1 and not a
    // field, and no sound is played. With two texts, a chain of 1 gives the first, and 2 or more
    // give the second. An empty table gives an empty string and an error line.
    std::string TextForServiceChaiCombo(int comboValue) const;
    // The points for the same chain, 0 below 1. The step is clamped to the score table's length
    // and not the text table's, so the two may differ in size: with scores 5 and 10, a chain of 1
    // gives 5, and chains of 2 and 7 both give 10.
    int ScoreForServiceChainCombo(int comboValue) const;
    // The popup template of the first entry of the instance's list for exactly that type; throws
    // "No prefab for gesture type found " + the type's name when none.
    static BaseGesture* GetTemplateForGesture(GestureType paramGestureType);

// Turns a row into a member with its default: the row for heartPoints becomes "int heartPoints =
// 10;". The preprocessor splits arguments at commas outside parentheses, so a type such as a map
// with two parameters, or a braced default with several values, needs an alias or parentheses to
// stay in one piece. A default must also be valid after an equals sign.
#define GAME_PARAMETERS_DECLARE(Type, name, initial) Type name = initial;
// Drops min and max, so the member is a plain variable and code that assigns to it is not checked;
// the limits matter when Describe passes them to the visitor. For oneBlinkDuration they are 0 and
// kMaxStepMs, 60 * 1000, so 60000 is the largest value accepted and the default of 500 lies well
// inside.
#define GAME_PARAMETERS_DECLARE_BOUNDED(Type, name, initial, min, max) Type name = initial;
    // Members are declared, and so constructed, in the order of the rows. One of them is called
    // TrayInfo like the struct above, which is why its row writes the type as ::TrayInfo: inside
    // the class the plain name means the member. Pointer rows start as null and most tables start
    // empty, so a new asset has no combo texts, scores or sprites until they are filled in, and
    // the lookups then return their fallbacks.
    GAME_PARAMETERS_FIELDS(GAME_PARAMETERS_DECLARE, GAME_PARAMETERS_DECLARE_BOUNDED)
#undef GAME_PARAMETERS_DECLARE_BOUNDED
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
