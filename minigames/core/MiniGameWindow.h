#pragma once
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MinigameHintInfo.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class StateMachineBehaviour;
class Transform;
}  // namespace engine
class CheckInNode;
class Customer;
class LevelBalancing;
class Luggage;
class MiniGame;
class MiniGameTopBar_UI;
struct TimedAnimation;

// The base of every minigame window. It takes the preset of the current level, builds the top bar when it
// opens, counts the time left down in whole milliseconds of game time (frame time x 1000, truncated), turns
// the time left at the end into hearts and a score for its MiniGame, raises the minigame events in their
// order (miniGameStarted at the opening; miniGameProgress on correct feedback; miniGameSuccess with the
// hearts or miniGameFailed; miniGameFinished once the close is asked), stores that the minigame was played
// and closes. A play finishes once: the first finish marks it, and a later one does nothing.
//
// A concrete window gives its preset type, sets itself up in InitMiniGameWindow with one of the BaseInit
// forms, and calls the feedback and end operations as the player succeeds, errs or finishes. Its template
// has an animated opening, so that the opening steps come after InitMiniGameWindow, and a "Background"
// child under the top bar's parent.
class MiniGameWindow : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(MiniGameWindow, KTN::PopupBaseWindow)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<MiniGameWindow>& r);
#endif
    void Describe(engine::FieldVisitor& visitor) override;

    static constexpr const char* MINIGAME_PLAYED_PREFS_KEY = "Minigame_played_";

    // The presets of one level.
    struct LevelPresets {
        void Describe(engine::FieldVisitor& visitor);

        LevelBalancing* balancing = nullptr;
        std::vector<MiniGamePreset*> presets;
    };

    using KTN::PopupBaseWindow::Close;
    // Stops the countdown, hands a cinematic that plays back to its director, then closes; OnClosedAction
    // runs once closed.
    void Close() override;
    void OnOpening() override;
    void OnOpened() override;
    // Stores the played flag, then the popup's closed step.
    void OnClosed() override;
    // Listens to onClearLevel, which destroys the window.
    void OnEnabled() override;
    void OnDisabled() override;

    // The preset type the window takes.
    virtual const std::type_info& PresetType() const = 0;
    // The form minigames' tap on a check box; nothing here.
    virtual void NodeClick(CheckInNode* /*node*/) {}
    // The countdown: nothing while stopped.
    void OnFrame() override;
    virtual void UpdateTimeLeft(int deltaTimeMilli);
    // The window's set-up; it runs a BaseInit form. A throw stops the start (MiniGame::Run).
    virtual void InitMiniGameWindow(MiniGame* owner, Customer* customer) = 0;
    // The end of the play: hearts for the time left, success or failure, close, miniGameFinished. A
    // tutorial play is not scored. Nothing after the play's first finish.
    virtual void OnGameFinished();
    // Stops the countdown, the "correct" trigger and the completed sound; it does not end the play.
    virtual void OnGameCompleted();
    // The failed sound, then miniGameFailed.
    virtual void OnGameFailed(int score);
    virtual void OnGameCorrect();
    // Feedback with a particle effect at the transform, without miniGameProgress.
    virtual void OnGameCorrect(engine::Transform* vfxPosition, const std::string& vfxName, bool playSound);
    virtual void OnGameIncorrect();
    // requestMinigameHint with the window's hint when its text is not empty.
    virtual void ShowHint();
    virtual void HideHint();
    // The luggage debug start's slot: none but in the luggage minigames.
    virtual Luggage** CheatLuggageSlot() {
        return nullptr;
    }

    // The preset for the current level: a random one of the first entry for that level that gives a T
    // ("Selected preset <name>"), else the first preset (a T) of the first entry. Throws "Wrong preset type
    // requested" when T is not the window's preset type, and when no preset at all is a T.
    template <class T>
    T* SelectPreset() {
        if (PresetType() != typeid(T)) throw std::invalid_argument("Wrong preset type requested");
        return static_cast<T*>(
            PickPreset([](const MiniGamePreset* p) { return dynamic_cast<const T*>(p) != nullptr; }));
    }
    // SelectPreset, then the preset, its durations, the owner and the customer stored.
    template <class PresetT>
    PresetT* InternalInit(MiniGame* minigame, Customer* customer) {
        PresetT* preset = SelectPreset<PresetT>();
        Store(preset, minigame, customer);
        return preset;
    }
    template <class PresetT>
    PresetT* BaseInit(MiniGame* minigame, Customer* customer) {
        return InternalInit<PresetT>(minigame, customer);
    }
    // InternalInit, then every phase of type PhaseT of the gameplay animator works on this window.
    template <class PresetT, class PhaseT, class WindowT>
    PresetT* BaseInit(MiniGame* minigame, Customer* customer) {
        PresetT* preset = InternalInit<PresetT>(minigame, customer);
        for (engine::StateMachineBehaviour* phase : GameplayPhases())
            if (auto* typed = dynamic_cast<PhaseT*>(phase)) typed->SetContext(static_cast<WindowT*>(this));
        return preset;
    }

    // OnGameIncorrect, then the time left less that share of the duration (never below 0).
    void LooseTime(float timeRatio);
    void StopUpdate() {
        stopUpdate = true;
    }
    void ResumeUpdate() {
        stopUpdate = false;
    }
    void ResetTimeLeftToGameDuration() {
        timeLeft = gameDuration;
    }
    // Shows the time left and times out below 0, unless a story cinematic plays, there is no top bar or the
    // minigame has infinite time.
    void UpdateTopBar();
    // No played flag is stored for the owner.
    bool IsPlayingForFirstTime() const;
    // A copy of the customer's object (a fresh customer without one), for windows that show it.
    Customer* CloneCustomer(Customer* customer);
    Customer* CloneCustomer(Customer* customer, const TimedAnimation& anim);
    // Counts the time left down at challengeScoreSpeed ms per second, then closes and raises
    // miniGameFinished (a finish: nothing when the play has finished). Scores nothing; windows start it.
    engine::Routine FillScore();
    void OnClearLevel();

    MiniGamePreset::eMiniGameDifficulty GetPresetDifficulty() const {
        return selectedPresetDifficulty;
    }
    const std::string& GetPresetName() const {
        return selectedPresetName;
    }
    int GetTimeSpent() const {
        return timeSpent;
    }
    int GetTimeLeft() const {
        return timeLeft;
    }
    MiniGame* GetOwner() const {
        return owner;
    }
    bool IsFinished() const {
        return finished;
    }

    // Set by the debug command AlwaysSuccessMinigames: windows that honour it score every heart.
    static bool& cheatMinigameSuccess();
#if GAME_DEVELOPMENT
    // Finishes the open minigame window, if any.
    static void FinishMiniGame();
    static void AlwaysSuccessMinigames();
#endif

    MiniGame* owner = nullptr;
    engine::Ref<engine::Animator> gameplayAnimator;
    bool animatedFeedbacks = false;
    int gameDuration = 0;
    std::vector<int> heartsTimes;
    Customer* _customer = nullptr;
    int timeLeft = 0;
    int timeSpent = 0;
    engine::Ref<MiniGameTopBar_UI> topBar;
    std::string selectedPresetName;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::RectTransform> topBarParent;
    MiniGamePreset::eMiniGameDifficulty selectedPresetDifficulty = MiniGamePreset::eMiniGameDifficulty::easy;
    std::vector<LevelPresets> levelPresets;
    MiniGameTopBar_UI* topBarTemplate = nullptr;
    MinigameHintInfo hintInfo;
    bool freezeOnStart = false;
    MiniGamePreset* currentMinigamePreset = nullptr;
    bool IsTutorial = false;
    engine::Listeners<> OnClosedAction;
    bool stopUpdate = false;

protected:
    // The play's first finish: true once, false for every later one. Every finish goes through it.
    bool MarkFinished();
    // The result of a scored finish with `hearts`: none is a failure (miniGameFailed, then both result
    // fields 0); otherwise miniGameSuccess with the hearts, then the preset's score for them and the hearts.
    // Listeners of the two events still see the previous FinalScore.
    void ScoreHearts(int hearts);
    // The same with the scores given; without `triggerSuccess` a win raises no miniGameSuccess and leaves
    // SucceedEventScore at 0.
    void ScoreHearts(int hearts, const std::vector<int>& scores, bool triggerSuccess);
    // The heart thresholds strictly below the time left; all of them while cheatMinigameSuccess is set.
    int HeartsWithCheat() const;
    // The finish of the windows that score with their own list: once; the countdown stopped, the hearts
    // (the cheat honoured, the tutorial flag not looked at), close, miniGameFinished.
    void FinishScoredWith(const std::vector<int>& scores, bool triggerSuccess);

private:
    MiniGamePreset* PickPreset(bool (*isT)(const MiniGamePreset*));
    void Store(MiniGamePreset* preset, MiniGame* minigame, Customer* customer);
    std::vector<engine::StateMachineBehaviour*> GameplayPhases() const;
    void BuildTopBar();
    void CheckPresets();
    void ClosedAction() {
        OnClosedAction.Invoke();
    }

    bool finished = false;
};
