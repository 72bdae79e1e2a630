#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RuntimeLocal.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"
#include "level/LevelFinishedEventData.h"
#include "level/clock/LevelClock.h"

class Customer;
class CustomerParameters;
class LevelBalancing;
class LevelComposition;
class Location;
class MiniGame;
class ResultScreenPopup;

// The shift runner of a level; it advances the level clock. The clock and the debug switches are
// class-wide: they outlive the scheduler object and are read directly by every level-time wait and
// gameplay component. The scheduler of the running level is Instance(); there is none outside a level.
class LevelScheduler : public KTN::Singleton<LevelScheduler> {
public:
    ENGINE_TYPE(LevelScheduler, KTN::Singleton<LevelScheduler>)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<LevelScheduler>& r);
#endif

    static constexpr const char* PREFS_TUTORIAL_KEY = "Tutorial_Watched";

    // The exit counter of a shift: waits while customers the order list announced have not left.
    // It listens to `customerExit` as its own owner until both counts are used up or it is destroyed.
    class WaitForAllClientExited : public engine::CustomWait {
    public:
        explicit WaitForAllClientExited(const std::vector<CustomerParameters>* customers);
        ~WaitForAllClientExited() override;
        WaitForAllClientExited(const WaitForAllClientExited&) = delete;
        WaitForAllClientExited& operator=(const WaitForAllClientExited&) = delete;

        // A persistent customer or none counts a persistent visit; a dummy changes nothing.
        void OneClient(Customer* client);
        bool KeepWaiting() override { return normalClientCount + persistentClientCount > 0; }

        int normalClientCount = 0;
        int persistentClientCount = 0;

    private:
        bool listening = false;
    };

    // The level clock (level/clock/LevelClock.h), class-wide.
    static int levelTime() {
        return LevelClock::levelTime();
    }
    static void levelTime(int value) {
        LevelClock::levelTime(value);
    }
    static float floatLevelTime() {
        return LevelClock::floatLevelTime();
    }
    static void floatLevelTime(float value) {
        LevelClock::floatLevelTime(value);
    }
    static float floatLevelDeltaTime() {
        return LevelClock::floatLevelDeltaTime();
    }
    static void floatLevelDeltaTime(float value) {
        LevelClock::floatLevelDeltaTime(value);
    }
    // Debug switches: no timeline intro and no intro scenes; the shop switch is only reported.
    static bool skipIntro();
    static void skipIntro(bool value);
    static bool skipShop();
    static void skipShop(bool value);

    // The clock over the service duration: 0 at the start of the shift, 1 at its end.
    float GetLevelProgressPercentage() const;

    bool IsInMinigame() const {
        return _isInMinigame != nullptr;
    }
    bool IsPlayingCinematic() const {
        return _isPlayingCine;
    }
    bool IsPlauingInGameCine() const {
        return _inGameCinePlaying;
    }
    bool IsPlayingGameplayEvent() const {
        return _isPlayingGameplayEvent;
    }
    bool IsLevelEnd() const {
        return isLevelEnd;
    }
    ResultScreenPopup* GetResultPopup() const {
        return resultScreenPopup.Get();
    }
    bool IsRunning() const {
        return static_cast<bool>(playRoutine);
    }
    bool IsLastCustomer() const;
    // The tutorial key of CurrentLevel is stored as 1.
    bool WasTutorialWatched() const;
    // True when no scheduler exists.
    static bool CheckInstance() {
        return Instance() == nullptr;
    }
    // "Tutorial_Watched" followed by the balancing's text form: its asset name, a blank and
    // "(LevelBalancing)".
    static std::string TutorialKey(const LevelBalancing* level);

    // Whether the clock advances this frame: the shift has started and nothing holds it.
    bool ShouldUpdate() const;

    // Shift control.
    void OnLevelLoaded(LevelComposition* compo);
    void OnLevelReady(LevelComposition* levelCompo);
    engine::Routine PlayCurrentLevel(LevelComposition* levelCompo);
    void LoadAndApplyShopPurchases();
    void ApplyVisibilities(LevelComposition* composition);
    // Stops the shift routine; nothing when none runs.
    void Stop();
    // Requests the loading screen, stops the shift routine, lifts the pause, then raises `onClearLevel`
    // and `levelLeft`. Nothing without a scheduler.
    static void StopCurrentLevel();
    // Stops the level, starts it again and raises `restartLevel`. Nothing without a scheduler.
    static void RestartLevel();
    static void TriggerLevelFinished();
    static LevelFinishedEventData GetLevelData();
    // 1 + the last index whose threshold the score reaches, every threshold tested; 0 when none.
    static int GetStarsObtained(const LevelBalancing* level, int playerScore);
    engine::Routine WaitForPromotion();
    // Opens the end-of-challenge popup for a challenge level, else the end-of-shift popup, and
    // initialises it.
    static void ShowResultScreen();
    // Ends the shift at once: the routine stopped, `levelFinished`, then the promotion hand-off with
    // the result popup as its answer. Nothing without a scheduler.
    static void FinishLevel();
    // Back to the world map, then the scheduler's object is destroyed.
    void OutroFinished(bool result);
    // The new-location popup for the location, then the camera fades in from black.
    void UnlockLocation(Location* unlockedLocation, std::function<void()> callback);

    // Listeners.
    void OnCinematicStarted(bool inGame);
    void OnIntroFinished();
    void OnOutroFinished();
    engine::Routine SetPlayingCineTo(bool value);
    void OnMiniGameStarted(MiniGame* game);
    void OnMiniGameFinished(MiniGame* game);
    void OnGameplayEventStarted();
    void OnGameplayEventFinished();
    void OnTellStoryStarted();
    void OnTellStoryFinished();

#ifdef GAME_DEVELOPMENT
    // Debug operations of the cheat menu; they change a level's outcome, so development builds only.
    static void ToggleIntros();
    static std::string SkipIntroMenu();
    static bool LDSkipIntro() {
        return skipIntro();
    }
    static void ToggleShop();
    static std::string SkipShopMenu();
    static bool LDSkipShop() {
        return skipShop();
    }
    static void DebugState(std::string text);
    static void Restart();
    static std::string GetCurrentLevel();
    static void FinishLevelCheat();
    static void FinishLevelWith3Stars();
#endif

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    bool IsBar = false;
    bool IsOffice = false;
    engine::RoutineHandle playRoutine;
    bool _isPlayingCine = false;
    bool _inGameCinePlaying = false;
    bool _isPlayingGameplayEvent = false;
    std::shared_ptr<WaitForAllClientExited> waitForAllClientExited;
    float floatLevelDuration = 1.0f;
    bool isLevelEnd = false;
    engine::Ref<ResultScreenPopup> resultScreenPopup;
    // True from the start of the shift on; the clock is held before it.
    bool gameStarted = false;
    // The balancing of the loaded level.
    LevelBalancing* CurrentLevel = nullptr;
    // An interface window holds the clock.
    bool PausedInUi = false;
    MiniGame* _isInMinigame = nullptr;
    std::string debugState;

private:
    // Opens the result popup of the level and initialises it.
    void OpenResultPopup(bool challenge);
};
