/*
 * Runs a level's shift from the moment the level is ready to the hand-off of its result.
 * PlayCurrentLevel is one long routine that takes the steps in order and waits mostly on the level
 * clock. OnFrame advances that clock, and the event handlers set the flags that hold it during
 * cinematics, minigames and phone calls. A counter of customer exits decides when the shift may
 * close after service. CurrentLevel has to be set by OnLevelLoaded before OnLevelReady starts the
 * routine, which takes the level's settings from it.
 */
#include "level/LevelScheduler.h"

#include "app/data/GameParameters.h"
#include "app/data/GameStartHook.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/CameraGroup.h"
#include "app/effects/HudHooks.h"
#include "app/ui/PointerManager.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/TimeManager.h"
#include "characters/CustomerParameters.h"
#include "characters/PersistentCustomer.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/WaitForEvent.h"
#include "framework/WaitForMilliseconds.h"
#include "framework/debug/CheatFunction.h"
#include "level/LevelComposition.h"
#include "level/LevelCustomerList.h"
#include "level/LevelVisibility.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/MetaGameHook.h"
#include "level/PromotionHook.h"
#include "level/ScoreSystem.h"
#include "level/clock/WaitForLevelTime.h"
#include "minigames/core/MiniGame.h"
#include "stations/CleanTableStation.h"
#include "stations/ShopHook.h"
#include "story/TestAnimaticPlayer.h"
#include "story/cinematics/CinematicsHolder.h"

#ifdef GAME_DEVELOPMENT
#include "engine/Color.h"
#include "framework/StringExtensions.h"
#include "framework/debug/CheatMessages.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/dialogues/BalloonManager.h"
#endif

namespace {

// The debug switches, class-wide like the clock.
struct DebugSwitches {
    bool skipIntro = false;
    bool skipShop = false;
};

// The switches live outside the scheduler object, so they stay set when one scheduler is destroyed
// and another is created.
DebugSwitches& Switches() {
    return engine::RuntimeLocal<DebugSwitches>::Get();
}

KTN::EventHolder& Events() {
    return KTN::GameEventSystem::Events();
}

}  // namespace

bool LevelScheduler::skipIntro() {
    return Switches().skipIntro;
}

void LevelScheduler::skipIntro(bool value) {
    Switches().skipIntro = value;
}

bool LevelScheduler::skipShop() {
    return Switches().skipShop;
}

void LevelScheduler::skipShop(bool value) {
    Switches().skipShop = value;
}

// Gives a fraction: 45000 ms of a 90000 ms shift is 0.5. It is not clamped and passes 1 when the
// clock runs on after the end of service, while the last customers leave.
float LevelScheduler::GetLevelProgressPercentage() const {
    return floatLevelTime() / floatLevelDuration;
}

// A challenge minigame does not hold the clock, other minigames do. `_inGameCinePlaying` is not
// asked here, so a cinematic played inside the game leaves the time running.
bool LevelScheduler::ShouldUpdate() const {
    return gameStarted && (_isInMinigame == nullptr || _isInMinigame->isChallenge) && !_isPlayingCine &&
           !_isPlayingGameplayEvent && !PausedInUi;
}

void LevelScheduler::OnFrame() {
    if (!ShouldUpdate()) {
        // Zeroed so that whatever moves by the level's delta stands still while the clock is held;
        // the level time itself keeps its value.
        floatLevelDeltaTime(0.0f);
        return;
    }
    // Each frame gains the whole milliseconds of its own frame time; the remainder is dropped.
    const float delta = engine::Time::DeltaTime();
    // The level time counts in milliseconds, the delta below stays in seconds.
    floatLevelTime(floatLevelTime() + delta * 1000.0f);
    floatLevelDeltaTime(delta);
}

// Queries.

bool LevelScheduler::IsLastCustomer() const {
    // Looks at normal customers alone, so a persistent one still present makes no difference.
    // Before the first shift there is no counter and the answer is false.
    return waitForAllClientExited && waitForAllClientExited->normalClientCount == 1;
}

// The result is a key in the player's saved data, so a change to its form would make tutorials
// already watched count as new. Without a level it is the bare prefix.
std::string LevelScheduler::TutorialKey(const LevelBalancing* level) {
    std::string key = PREFS_TUTORIAL_KEY;
    if (level) key += level->GetName() + " (" + level->TypeName() + ")";
    return key;
}

// PlayCurrentLevel writes the mark after the intro, so a level left during its intro still counts
// as unwatched.
bool LevelScheduler::WasTutorialWatched() const {
    return CurrentLevel && KTN::PlayerData::LoadInt(TutorialKey(CurrentLevel), 0) == 1;
}

// The exit counter.

LevelScheduler::WaitForAllClientExited::WaitForAllClientExited(
    const std::vector<CustomerParameters>* customers) {
    // The whole list is counted up front, before anyone arrives, so the total cannot reach zero in
    // a quiet moment between two customers.
    if (customers) {
        for (const CustomerParameters& customer : *customers)
            ++(customer.IsPersistant() ? persistentClientCount : normalClientCount);
    }
    Events().customerExit.AddListener(KTN::Listener::Of(this, &WaitForAllClientExited::OneClient), this);
    listening = true;
}

LevelScheduler::WaitForAllClientExited::~WaitForAllClientExited() {
    // Replaced by the next shift's counter or dropped with its scheduler, it must not be called again.
    if (listening && KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void LevelScheduler::WaitForAllClientExited::OneClient(Customer* client) {
    if (!engine::IsAlive(client) || dynamic_cast<PersistentCustomer*>(client)) {
        // A customer already destroyed cannot be asked for its kind and is taken off this counter.
        // The end test below uses the sum, so it still comes out: with 1 normal and 0 persistent,
        // such an exit gives 1 and -1, which is 0.
        --persistentClientCount;
    } else if (!client->IsDummy) {
        // A dummy's exit changes neither counter.
        --normalClientCount;
    }
    if (listening && normalClientCount + persistentClientCount <= 0) {
        // Clearing the flag also tells the destructor that there is nothing left to unregister.
        listening = false;
        Events().customerExit.RemoveListener(KTN::Listener::Of(this, &WaitForAllClientExited::OneClient));
    }
}

// Shift control.

void LevelScheduler::OnLevelLoaded(LevelComposition* compo) {
    // A null composition clears the level, and the routine then runs without customers or service
    // time.
    CurrentLevel = compo ? compo->balancing : nullptr;
}

void LevelScheduler::OnLevelReady(LevelComposition* levelCompo) {
    // The handle is what lets Stop end the shift from outside.
    playRoutine = StartRoutine(PlayCurrentLevel(levelCompo));
}

// The routine can be stopped at any of its waits, and then no later step runs. `levelCompo` is
// used again after the intro, when startOfShift is sent, so it must stay alive until then.
engine::Routine LevelScheduler::PlayCurrentLevel(LevelComposition* levelCompo) {
    KTN::EventHolder& events = Events();

    // 1. Last played level, shop purchases.
    isLevelEnd = false;
    MetaGameHook::Installed().SelectLevel(levelCompo ? levelCompo->balancing : nullptr);
    LoadAndApplyShopPurchases();
    co_await engine::WaitForNextFrame{};

    // 2. The intro: a video animatic, a timeline, or none.
    CinematicsHolder* holder = engine::Runtime::Current().FindObjectOfType<CinematicsHolder>();
    const std::string animatic = holder ? holder->GetAnimaticPath(eCinematicToPlay::intro) : std::string();
    if (!animatic.empty()) {
        // Named arguments, as nested routines take (engine/Routine.h).
        const std::function<void()> noEndCallback;
        // Without a player the video is skipped and the loading screen is closed straight away.
        if (TestAnimaticPlayer* player = GameStartHook::Installed().AnimaticPlayer())
            co_await player->PlayAnimatics(animatic, noEndCallback, false, holder->AnimaticInfo);
        events.requestCloseLoadingScreen.Invoke();
    } else if (skipIntro() || holder == nullptr || holder->IntroAsset == nullptr) {
        events.requestCloseLoadingScreen.Invoke();
    } else {
        // Armed before the request: an intro that ends inside it still ends the wait.
        auto introFinished =
            std::make_shared<KTN::WaitForEvent<KTN::GameEvent<>>>(events.introFinished, this);
        events.cinematicRequested.Invoke();
        if (introFinished->KeepWaiting()) co_await introFinished;
        introFinished->Dispose();
    }

    // 3. Tutorial watched; the challenge's end is remembered from now on.
    if (CurrentLevel) KTN::PlayerData::SaveInt(TutorialKey(CurrentLevel), 1);
    auto challengeFinished =
        std::make_shared<KTN::WaitForEvent<KTN::GameEvent<>>>(events.challengeFinished, this);
    // A local copy keeps the customers, the duration and the kind of result tied to this level,
    // even if CurrentLevel changes during a wait.
    LevelBalancing* level = CurrentLevel;
    std::vector<CustomerParameters>* orderList =
        level ? LevelCustomerList::customerOrderList(*level) : nullptr;
    const size_t customerCount = orderList ? orderList->size() : 0;
    co_await engine::WaitForEndOfFrame{};

    // 4. Start of the shift.
    gameStarted = true;
    // The clock is back at zero before startOfShift is sent, so listeners can plan from zero.
    levelTime(0);
    floatLevelTime(0.0f);
    floatLevelDeltaTime(0.0f);
    events.locationLayoutModified.Invoke();
    events.startOfShift.Invoke(levelCompo);
    const int serviceDuration = level ? level->serviceDuration : 0;
    // Set after startOfShift, so a listener of that event still reads the previous duration, which
    // is 1 in a fresh scheduler.
    floatLevelDuration = static_cast<float>(serviceDuration);
    // Has to exist before the first customer is sent out, since exits that happen earlier are not
    // counted.
    waitForAllClientExited = std::make_shared<WaitForAllClientExited>(orderList);
    // One wait serves every customer and the end of service.
    auto untilLevelTime = std::make_shared<KTN::WaitForLevelTime>(0);

    // 5. Customers, each at its absolute time, in list order.
    for (size_t customerIndex = 0; customerIndex < customerCount; ++customerIndex) {
        // Read from the list when its turn comes: the list belongs to a scene component.
        orderList = LevelCustomerList::customerOrderList(*level);
        if (orderList == nullptr || customerIndex >= orderList->size()) break;
        const int time = (*orderList)[customerIndex].time;
        // Times are points on the level clock, not gaps. With customers at 0, 5000 and 5000, the
        // first comes at once, the second after a wait until 5000, and the third directly behind
        // it without a wait. An entry earlier than the one before it is not sorted forward; it
        // follows immediately.
        if (levelTime() < time) {
            untilLevelTime->Set(time);
            co_await untilLevelTime;
            // The list may have gone or shrunk during the wait, so the pointer from before it is
            // not used again.
            orderList = LevelCustomerList::customerOrderList(*level);
            if (orderList == nullptr || customerIndex >= orderList->size()) break;
        }
        // Listeners receive the address of the list's own entry. This is why LevelCustomerList
        // keeps its entries in memory after its destruction.
        CustomerParameters* entry = &(*orderList)[customerIndex];
        if (entry->IsPersistant())
            events.findPersistentCustomer.Invoke(entry);
        else
            events.spawnCustomer.Invoke(entry);
    }

    // 6. End of service, then every announced customer gone.
    if (levelTime() < serviceDuration) {
        // Not needed when the last customer was due after service: with service ending at 90000
        // and a customer at 95000, the clock is already past the end.
        untilLevelTime->Set(serviceDuration);
        co_await untilLevelTime;
    }
    // Marks the end of service, not an empty room; customers may still be inside when listeners
    // hear this.
    events.endOfShift.Invoke();
    if (waitForAllClientExited->KeepWaiting()) co_await waitForAllClientExited;

    // 7. Clean tables, on game time.
    const std::vector<CleanTableStation*> tables =
        engine::Runtime::Current().FindObjectsOfType<CleanTableStation>();
    // With no tables in the scene, both the bonus check and the half second after it are left out.
    // With tables, the check is sent in either case, and a dirty one merely puts the cleaning
    // delay before it.
    if (!tables.empty()) {
        const bool anyDirty =
            std::any_of(tables.begin(), tables.end(), [](CleanTableStation* t) { return t->dirty; });
        if (anyDirty) {
            const GameParameters* parameters = GameParameters::Instance();
            co_await KTN::WaitForMilliseconds(parameters ? parameters->CleanTableDelay : 0);
        }
        events.cleanBonusCheck.Invoke();
        co_await engine::WaitForSeconds{0.5f};
    }

    // 8. Level finished; the popup delay on the level clock.
    events.levelFinished.Invoke();
    const GameParameters* parameters = GameParameters::Instance();
    // The wait takes a point on the clock, so the delay is converted first. As it runs on the
    // level clock, a pause or a cinematic makes it longer.
    untilLevelTime->Set(
        KTN::WaitForDurationInLevel::Time(parameters ? parameters->delayBeforeEndOfShiftPopup : 0));
    if (untilLevelTime->KeepWaiting()) co_await untilLevelTime;

    // 9. The result.
    if (level && level->isGameIntro) {
        // The game's intro level shows no result; the event of a pressed continue button is sent
        // directly.
        events.endOfShiftContinuePressed.Invoke();
    } else if (level && level->isChallenge) {
        // A challenge that finished during the shift has already ended this wait, and the popup
        // opens without delay.
        if (challengeFinished->KeepWaiting()) co_await challengeFinished;
        OpenResultPopup(true);
    } else {
        // Set before the popup opens, because the popup receives this scheduler and can read the
        // flag.
        isLevelEnd = true;
        OpenResultPopup(false);
    }

    // 10. The promotion hand-off.
    challengeFinished->Dispose();
    // Opening the popup does not wait for the player, so the hand-off starts while the popup may
    // still be on screen.
    co_await WaitForPromotion();

    // 11. The shift is over.
    playRoutine = {};
}

// Without a level, or for a level that no location lists, an empty location name is passed on.
void LevelScheduler::LoadAndApplyShopPurchases() {
    Location* location = CurrentLevel ? CurrentLevel->location() : nullptr;
    ShopHook::Installed().LoadAndApplyLocationPurchases(location ? location->GetName() : std::string());
}

// Runs on startOfShift but takes the level from CurrentLevel rather than from the event's
// argument.
void LevelScheduler::ApplyVisibilities(LevelComposition* /*composition*/) {
    LevelBalancing* level = CurrentLevel;
    LevelVisibility::ForAllLevelVisibilityDo(
        [level](LevelVisibility* visibility) { visibility->Show(level); });
}

// Ends the routine where it is waiting, so neither the result popup nor the promotion follows. A
// second call finds no handle and does nothing.
void LevelScheduler::Stop() {
    if (!playRoutine) return;
    playRoutine.Stop();
    playRoutine = {};
}

void LevelScheduler::StopCurrentLevel() {
    LevelScheduler* scheduler = Instance();
    if (!scheduler) return;
    KTN::EventHolder& events = Events();
    events.requestOpenLoadingScreen.Invoke();
    // The routine is stopped before onClearLevel, so none of its later steps can reach for objects
    // that the clearing removes.
    scheduler->Stop();
    // Lifts a pause, for example when the level is left from a pause menu, so that it does not
    // carry over into whatever comes next.
    TimeManager::IsPaused(false);
    events.onClearLevel.Invoke();
    events.levelLeft.Invoke();
}

void LevelScheduler::RestartLevel() {
    LevelScheduler* scheduler = Instance();
    if (!scheduler) return;
    // Read before the stop, because listeners of the events sent there may change the level or
    // destroy the scheduler.
    LevelBalancing* level = scheduler->CurrentLevel;
    StopCurrentLevel();
    LevelsManifest::StartLevel(level, false);
    Events().restartLevel.Invoke();
}

// Sends the event alone; a running shift routine is not stopped by it.
void LevelScheduler::TriggerLevelFinished() {
    Events().levelFinished.Invoke();
}

// Collects the result for the promotion layer. Stars come from the score at the time of the call,
// the mouse from the stored level result. Without a scheduler or a level the record keeps its
// defaults: type Unknown, no stars, not won.
LevelFinishedEventData LevelScheduler::GetLevelData() {
    LevelFinishedEventData data;
    LevelScheduler* scheduler = Instance();
    LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    if (!level) return data;
    // The tens give the chapter, counted from 1, and the last digit gives the number: levelNumber
    // 23 becomes chapter 3, level 3, and 20 becomes chapter 3, level 0.
    const auto chapter = static_cast<uint32_t>(level->levelNumber / 10 + 1);
    const auto number = static_cast<uint32_t>(level->levelNumber % 10);
    data.level = Level(chapter, number, level->isChallenge ? LevelType::Challenge : LevelType::Story);
    data.stars = GetStarsObtained(level, ScoreSystem::Instance()->GetScore());
    data.won = data.stars > 0;
    const std::optional<ScoreSystem::LevelResult> result = ScoreSystem::GetLevelResult(level);
    // A level without a stored result counts as mouse not collected.
    data.isMouseCollected = result && result->mouseFound;
    return data;
}

// The last threshold reached decides, so starScore has to ascend. With 100, 200 and 300, a score
// of 250 gives 2 stars and exactly 300 gives 3.
int LevelScheduler::GetStarsObtained(const LevelBalancing* level, int playerScore) {
    int stars = 0;
    if (!level) return stars;
    for (size_t i = 0; i < level->starScore.size(); ++i)
        if (playerScore >= level->starScore[i]) stars = static_cast<int>(i) + 1;
    return stars;
}

engine::Routine LevelScheduler::WaitForPromotion() {
    // A named local lives in the routine's frame, so the data outlasts the awaited call that
    // receives it.
    const LevelFinishedEventData data = GetLevelData();
    co_await PromotionHook::Installed().OnLevelFinished(data);
}

// With no hook installed nothing opens, and the caller simply goes on.
void LevelScheduler::OpenResultPopup(bool challenge) {
    // The popups are the in-level interface's, a wing above this one.
    if (const auto open = HudHooks::Installed().openResultPopup) open(*this, challenge);
}

// Static and without arguments, so FinishLevel can pass it as a callback. It looks the scheduler
// up again, since the level may have been left before the callback comes.
void LevelScheduler::ShowResultScreen() {
    LevelScheduler* scheduler = Instance();
    if (!scheduler) return;
    scheduler->OpenResultPopup(scheduler->CurrentLevel && scheduler->CurrentLevel->isChallenge);
}

// Ends the shift early. Stopping the routine skips its remaining steps, so levelFinished is sent
// from here. The promotion comes first and opens the result afterwards through its callback,
// whereas the routine opens the popup before the promotion.
void LevelScheduler::FinishLevel() {
    LevelScheduler* scheduler = Instance();
    if (!scheduler) return;
    scheduler->Stop();
    Events().levelFinished.Invoke();
    PromotionHook::Installed().OnLevelFinished(GetLevelData(), &LevelScheduler::ShowResultScreen);
}

// Destroys the scheduler's own scene object, so no shift can be started on this scheduler
// afterwards.
void LevelScheduler::OutroFinished(bool /*result*/) {
    LevelsManifest::LoadWorldMap();
    engine::Destroy(GetSceneObject());
}

void LevelScheduler::UnlockLocation(Location* unlockedLocation, std::function<void()> callback) {
    MetaGameHook::Installed().PopNewLocationPopup(unlockedLocation, std::move(callback));
    // The fade is requested at once and does not wait for the popup's callback.
    if (CameraGroup* camera = CameraGroup::Instance()) camera->FadeCamera(false, 0.3f);
}

// What holds the clock.

void LevelScheduler::OnCinematicStarted(bool inGame) {
    // A cinematic inside the game sets just its own flag; the other kind blocks the pointer and
    // holds the clock through SetPlayingCineTo.
    if (inGame)
        _inGameCinePlaying = true;
    else
        StartRoutine(SetPlayingCineTo(true));
}

// The event does not tell which kind of intro ended, so both flags are cleared.
void LevelScheduler::OnIntroFinished() {
    _inGameCinePlaying = false;
    StartRoutine(SetPlayingCineTo(false));
    Events().introFinishedForBalancing.Invoke(CurrentLevel);
}

void LevelScheduler::OnOutroFinished() {
    StartRoutine(SetPlayingCineTo(false));
    OutroFinished(true);
    Events().outroFinishedForBalancing.Invoke(CurrentLevel);
}

// The pointer's block changes first and the flag after the end of the frame. Code that asks
// ShouldUpdate during the frame therefore does not see the cinematic flag flip halfway through it.
engine::Routine LevelScheduler::SetPlayingCineTo(bool value) {
    if (KTN::PointerManager* pointer = KTN::PointerManager::Instance())
        pointer->SetBlockTo(KTN::PointerManager::Cinematic, value);
    co_await engine::WaitForEndOfFrame{};
    _isPlayingCine = value;
}

// Keeps the game itself rather than a flag, because ShouldUpdate has to ask whether it is a
// challenge.
void LevelScheduler::OnMiniGameStarted(MiniGame* game) {
    _isInMinigame = game;
}

void LevelScheduler::OnMiniGameFinished(MiniGame* /*game*/) {
    _isInMinigame = nullptr;
}

// A plain flag and not a count: one closing undoes any number of openings.
void LevelScheduler::OnGameplayEventStarted() {
    _isPlayingGameplayEvent = true;
}

void LevelScheduler::OnGameplayEventFinished() {
    _isPlayingGameplayEvent = false;
}

void LevelScheduler::OnTellStoryStarted() {
    StartRoutine(SetPlayingCineTo(true));
}

void LevelScheduler::OnTellStoryFinished() {
    StartRoutine(SetPlayingCineTo(false));
}

// Life.

void LevelScheduler::OnCreated() {
    Singleton::OnCreated();
    gameStarted = false;
    levelTime(0);
    // Not zero, so that GetLevelProgressPercentage has a valid divisor before the shift sets the
    // real duration.
    floatLevelDuration = 1.0f;
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.levelReady.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnLevelReady));
    events.levelLoaded.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnLevelLoaded));
}

void LevelScheduler::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.miniGameStarted.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnMiniGameStarted));
    events.miniGameFinished.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnMiniGameFinished));
    events.phoneOpened.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnGameplayEventStarted));
    events.phoneClosed.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnGameplayEventFinished));
    events.introStarted.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnCinematicStarted));
    events.introFinished.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnIntroFinished));
    events.outroStarted.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnCinematicStarted));
    events.outroFinished.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnOutroFinished));
    events.tellStoryStarted.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnTellStoryStarted));
    events.tellStoryFinished.AddListener(KTN::Listener::Of(this, &LevelScheduler::OnTellStoryFinished));
    events.startOfShift.AddListener(KTN::Listener::Of(this, &LevelScheduler::ApplyVisibilities));
}

// One call drops the listeners by their owner, so a listener added in OnEnabled needs no line of
// its own here.
void LevelScheduler::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

#ifdef GAME_DEVELOPMENT

namespace {
// The label shows the present state, not what a click will do: with skipping on, the intro entry
// reads "Toggle Intro (Skip)" in red.
std::string ToggleLabel(const char* what, bool skip) {
    return std::string(what) + " " +
           KTN::StringExtensions::InColor(skip ? "(Skip)" : "(Show)",
                                          skip ? engine::Color::red : engine::Color::green);
}
}  // namespace

void LevelScheduler::ToggleIntros() {
    skipIntro(!skipIntro());
}

std::string LevelScheduler::SkipIntroMenu() {
    return ToggleLabel("Toggle Intro", skipIntro());
}

void LevelScheduler::ToggleShop() {
    skipShop(!skipShop());
}

std::string LevelScheduler::SkipShopMenu() {
    return ToggleLabel("Toggle Shop", skipShop());
}

void LevelScheduler::DebugState(std::string text) {
    if (LevelScheduler* scheduler = Instance()) scheduler->debugState = std::move(text);
}

void LevelScheduler::Restart() {
    LevelScheduler* scheduler = Instance();
    if (!scheduler) return;
    // RestartLevel itself does not check for a level, so the check and its message are made here.
    if (!scheduler->CurrentLevel) {
        CheatMessages::Append(KTN::StringExtensions::InColor("No level started", engine::Color::red));
        return;
    }
    CheatMessages::Append(
        "Restart " + KTN::StringExtensions::InColor(scheduler->CurrentLevel->GetName(), engine::Color::blue));
    RestartLevel();
}

std::string LevelScheduler::GetCurrentLevel() {
    LevelScheduler* scheduler = Instance();
    if (scheduler && scheduler->CurrentLevel) return "Restart (" + scheduler->CurrentLevel->GetName() + ")";
    return "Restart " + KTN::StringExtensions::InColor("(no level)", engine::Color::red);
}

void LevelScheduler::FinishLevelCheat() {
    // Refused while a cinematic plays, which leaves both the cinematic and the shift untouched.
    if (CineDirectorController::CinePlaying()) return;
    BalloonManager::ClearAllBalloons();
    // Set by hand because FinishLevel stops the routine, which would otherwise set the flag in its
    // result step.
    if (LevelScheduler* scheduler = Instance()) scheduler->isLevelEnd = true;
    FinishLevel();
}

void LevelScheduler::FinishLevelWith3Stars() {
    // Checked here as well, or the score would rise even though FinishLevelCheat then refuses to
    // end the level.
    if (CineDirectorController::CinePlaying()) return;
    LevelScheduler* scheduler = Instance();
    // The score is raised before the level ends, since the stars are computed from it. With a last
    // threshold of 300 the gain is 400, enough even from a score of zero.
    if (scheduler && scheduler->CurrentLevel && !scheduler->CurrentLevel->starScore.empty())
        ScoreSystem::Instance()->IncreaseScore(scheduler->CurrentLevel->starScore.back() + 100);
    FinishLevelCheat();
}

#endif

#if GAME_DEVELOPMENT
// Toggles and Restart name their label method by string. That string has to match the name under
// which the label method is added, and the compiler does not check it.
void LevelScheduler::Reflect(engine::Reflection<LevelScheduler>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("ToggleIntros", &LevelScheduler::ToggleIntros),
                     KTN::CheatCategory::Global, true, "SkipIntroMenu"));
    r.Add(engine::StaticMethod("SkipIntroMenu", &LevelScheduler::SkipIntroMenu));
    r.Add(KTN::Cheat(engine::StaticMethod("ToggleShop", &LevelScheduler::ToggleShop),
                     KTN::CheatCategory::Global, true, "SkipShopMenu"));
    r.Add(engine::StaticMethod("SkipShopMenu", &LevelScheduler::SkipShopMenu));
    r.Add(KTN::Cheat(engine::StaticMethod("FinishLevelWith3Stars", &LevelScheduler::FinishLevelWith3Stars),
                     KTN::CheatCategory::InGame));
    r.Add(KTN::Cheat(engine::StaticMethod("FinishLevelCheat", &LevelScheduler::FinishLevelCheat),
                     KTN::CheatCategory::InGame));
    r.Add(KTN::Cheat(engine::StaticMethod("Restart", &LevelScheduler::Restart), KTN::CheatCategory::InGame,
                     true, "GetCurrentLevel"));
    r.Add(engine::StaticMethod("GetCurrentLevel", &LevelScheduler::GetCurrentLevel));
}
#endif
