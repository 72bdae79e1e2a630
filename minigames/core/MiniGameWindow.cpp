/*
 * Runs one play of a minigame, from the choice of a preset to the result written on the owning
 * asset. Store must come before the opening: OnOpening sets the clock from it and builds the top
 * bar, and OnOpened lets the clock run. Each frame then lowers timeLeft and pushes it to the bar,
 * where running out ends the play. The finish paths share one latch, MarkFinished, so a play ends
 * once; those that score do so before miniGameFinished, whose listeners read the owner. stopUpdate
 * gates the clock throughout.
 */
#include "minigames/core/MiniGameWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/localization/Localization.h"
#include "app/ui/UI_Helper.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/CollectionsExtensions.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/VFXPosition.h"
#include "framework/debug/CheatFunction.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameHost.h"
#include "minigames/core/MiniGameTopBar_UI.h"
#include "minigames/core/MinigameFinish.h"

namespace {

// Kept per runtime through RuntimeLocal rather than in a plain static.
struct MiniGameWindowCheats {
    bool cheatMinigameSuccess = false;
};

const char* const kNoObjective = "none";
const char* const kMissingObjective =
    "description text on minigame preset missing, but everything working, hHAHHAHAHA";

// Takes the sound as a member pointer, so the parameters are looked up and checked in one place;
// without them nothing plays.
void PlayMinigameSound(KTN::SFX* GameParameters::*sound) {
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->*sound, parameters->miniGameAMG);
}

int TriggerId(const char* name) {
    return engine::Animator::StringToHash(name);
}

}  // namespace

void MiniGameWindow::LevelPresets::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("balancing", balancing);
    visitor.Field("presets", presets);
}

void MiniGameWindow::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("gameplayAnimator", gameplayAnimator);
    visitor.Field("animatedFeedbacks", animatedFeedbacks);
    visitor.Field("topBar", topBar);
    visitor.Field("Background", Background);
    visitor.Field("topBarParent", topBarParent);
    visitor.Field("levelPresets", levelPresets);
    visitor.Field("topBarTemplate", topBarTemplate);
    visitor.Field("hintInfo", hintInfo);
    visitor.Field("freezeOnStart", freezeOnStart);
    if (visitor.IsReading()) CheckPresets();
}

void MiniGameWindow::CheckPresets() {
    const std::string name = GetSceneObject() ? GetSceneObject()->GetName() : std::string(TypeName());
    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    const std::string type(registry.NameOf(PresetType()));
    for (LevelPresets& entry : levelPresets) {
        // Empty slots go first, because the type test below dereferences each preset.
        std::erase(entry.presets, nullptr);
        const auto wrong = std::remove_if(entry.presets.begin(), entry.presets.end(),
                                          [&](MiniGamePreset* p) { return !registry.IsA(*p, type); });
        // One error per entry, however many presets of the wrong type it held.
        if (wrong != entry.presets.end()) {
            engine::Debug::LogError(fmt::format("Expecting only {} presets in {}", type, name));
            entry.presets.erase(wrong, entry.presets.end());
        }
    }
    // Tested after the clean-up, so an entry that held nothing but wrong presets counts as empty
    // here.
    if (!levelPresets.empty() && levelPresets.front().presets.empty())
        engine::Debug::LogError(
            fmt::format("The minigame window '{}', field levelPresets: the first entry names no preset; the "
                        "first preset of "
                        "a later entry stands in",
                        name));
}

bool& MiniGameWindow::cheatMinigameSuccess() {
    return engine::RuntimeLocal<MiniGameWindowCheats>::Get().cheatMinigameSuccess;
}

// Takes a random preset from an entry made for the current level. Outside a level the current
// level is null, which matches an entry without balancing. If the random pick fails the type test,
// that entry is not drawn from again; the search moves to the next one and at last to the
// fallback. Throws when no entry holds a fitting preset.
MiniGamePreset* MiniGameWindow::PickPreset(bool (*isT)(const MiniGamePreset*)) {
    const LevelBalancing* level = MiniGameHost::Installed().CurrentLevel();
    for (const LevelPresets& entry : levelPresets) {
        if (entry.balancing != level || entry.presets.empty()) continue;
        MiniGamePreset* picked = KTN::Core::CollectionsExtensions::GetElementAtRandomIndex(entry.presets);
        if (picked == nullptr || !isT(picked)) continue;
        KTN::KTNComponent::Log("Selected preset " + picked->GetName());
        selectedPresetName = picked->GetName();
        return picked;
    }
    // The first preset of the first entry; with that entry empty, the first of a later one.
    for (const LevelPresets& entry : levelPresets)
        for (MiniGamePreset* preset : entry.presets)
            if (preset != nullptr && isT(preset)) return preset;
    throw std::runtime_error("the window " + GetSceneObject()->GetName() + " has no preset of its type");
}

// Neither the preset nor the thresholds may be missing here: preset is dereferenced unchecked,
// while minigame and customer are just stored.
void MiniGameWindow::Store(MiniGamePreset* preset, MiniGame* minigame, Customer* customer) {
    currentMinigamePreset = preset;
    heartsTimes = preset->heartsTimes;
    gameDuration = preset->gameDuration;
    owner = minigame;
    _customer = customer;
}

std::vector<engine::StateMachineBehaviour*> MiniGameWindow::GameplayPhases() const {
    engine::Animator* animator = gameplayAnimator.Get();
    if (animator == nullptr) return {};
    return animator->GetBehaviours<engine::StateMachineBehaviour>();
}

void MiniGameWindow::OnEnabled() {
    PopupBaseWindow::OnEnabled();
    // Registered under this window as the key, which is what lets OnDisabled drop it, along with
    // any other listener registered under the same key.
    KTN::GameEventSystem::Events().onClearLevel.AddListener(
        KTN::Listener::Of(this, &MiniGameWindow::OnClearLevel), this);
}

void MiniGameWindow::OnDisabled() {
    PopupBaseWindow::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Destroys the window without going through Close, so this path itself scores nothing and raises
// no miniGameFinished.
void MiniGameWindow::OnClearLevel() {
    engine::Destroy(GetSceneObject());
}

void MiniGameWindow::OnOpening() {
    if (owner == nullptr)
        engine::Debug::LogError("The minigame window " + GetSceneObject()->GetName() +
                                " opened before its set-up: its template needs an animated opening");
    // The clock is set before the bar is built, since the bar takes its first fill from timeLeft.
    // It stays stopped until OnOpened, so the opening animation costs no time.
    timeLeft = gameDuration;
    stopUpdate = true;
    // A bar that is already assigned is kept as it is and gets no set-up here.
    if (!topBar) BuildTopBar();
    KTN::GameEventSystem::Events().miniGameStarted.Invoke(owner);
    PopupBaseWindow::OnOpening();
}

void MiniGameWindow::BuildTopBar() {
    const std::string name = GetSceneObject()->GetName();
    engine::RectTransform* parent = topBarParent.Get();
    if (parent == nullptr) {
        parent = GetComponent<engine::RectTransform>();
        topBarParent = parent;
    }
    engine::Transform* parentTransform = parent ? parent->GetTransform() : GetTransform();
    // Found while it is still a direct child of the parent; the last step of this method moves it
    // under the bar's mask.
    engine::Transform* background = parentTransform->Find("Background");
    const GameParameters* parameters = GameParameters::Instance();
    // The window's own template wins over the one in the game parameters.
    const MiniGameTopBar_UI* barTemplate =
        topBarTemplate ? topBarTemplate : (parameters ? parameters->minigameTopbar : nullptr);
    if (barTemplate == nullptr) {
        engine::Debug::LogError("The minigame window " + name +
                                " has no top bar template (nor the game parameters)");
        // The play goes on without a bar, but UpdateTopBar then returns before its time-out test,
        // so the clock does not end it.
        return;
    }
    MiniGameTopBar_UI* bar = KTN::UI_Helper::PopUITemplateWithAnchors(barTemplate, parentTransform);
    topBar = bar;
    bar->GetTransform()->SetSiblingIndex(0);
    bar->InitWithTimes(heartsTimes, gameDuration, this);
    // InitWithTimes places the markers but does not touch the fill; this sets it to the full time.
    if (MiniGameTimer_UI* timer = bar->timer_UI.Get()) timer->UpdateWithTimeLeft(timeLeft);
    const std::string description =
        currentMinigamePreset ? currentMinigamePreset->Description : std::string();
    // The exact text "none" blanks the panel on purpose. An empty description, or no preset at
    // all, shows the placeholder text instead, and anything else is taken as a localization key.
    if (description == kNoObjective)
        bar->SetObjective("");
    else if (description.empty())
        bar->SetObjective(kMissingObjective);
    else
        bar->SetObjective(KTN::Localization::Localize(description));
    engine::Image* image = Background.Get();
    if (image != nullptr && currentMinigamePreset != nullptr &&
        currentMinigamePreset->BackgroundOverride != nullptr)
        image->sprite = currentMinigamePreset->BackgroundOverride;
    engine::Transform* mask = bar->GetTransform()->Find("Popup/Mask");
    if (background == nullptr)
        engine::Debug::LogError("The minigame window " + name +
                                " has no \"Background\" child under its top bar's parent");
    else if (mask == nullptr)
        engine::Debug::LogError("The minigame top bar of " + name +
                                " has no \"Popup/Mask\" to hold the background");
    else
        background->SetParent(mask);
}

void MiniGameWindow::OnOpened() {
    // With freezeOnStart the clock stays stopped after the opening until other code clears
    // stopUpdate.
    stopUpdate = freezeOnStart;
    const MiniGameHost& host = MiniGameHost::Installed();
    // Holds an in-game cinematic at speed 0 during the play; Close sets it back to 1 and lets the
    // director play on.
    if (host.InGameCine() && host.setCinematicSpeed) host.setCinematicSpeed(0.0, false);
    PopupBaseWindow::OnOpened();
}

void MiniGameWindow::OnFrame() {
    if (stopUpdate) return;
    // Whole milliseconds are taken off: a frame of 0.0167 s costs 16 ms.
    UpdateTimeLeft(static_cast<int>(engine::Time::DeltaTime() * 1000.0f));
}

void MiniGameWindow::UpdateTimeLeft(int deltaTimeMilli) {
    timeLeft -= deltaTimeMilli;
    UpdateTopBar();
}

// Shows the time left and also decides the time-out, so whatever lowers timeLeft should end here.
// During a cinematic that is not an in-game one, or with InfiniteTime, both are skipped although
// the caller has already lowered timeLeft.
void MiniGameWindow::UpdateTopBar() {
    const MiniGameHost& host = MiniGameHost::Installed();
    if (host.CinePlaying() && !host.InGameCine()) return;
    MiniGameTopBar_UI* bar = topBar.Get();
    if (bar == nullptr || (owner != nullptr && owner->InfiniteTime)) return;
    if (MiniGameTimer_UI* timer = bar->timer_UI.Get()) timer->UpdateWithTimeLeft(timeLeft);
    // Strictly below 0: at exactly 0 the play is still on.
    if (timeLeft < 0) OnGameFinished();
}

// True for the first caller and false afterwards. A finish path must ask here before it scores,
// closes or raises anything, or a time-out and a win in the same play could both count.
bool MiniGameWindow::MarkFinished() {
    if (finished) return false;
    finished = true;
    return true;
}

void MiniGameWindow::OnGameFinished() {
    if (!MarkFinished()) return;
    stopUpdate = true;
    // A tutorial play leaves the owner's result fields as they were and raises neither success nor
    // failure.
    if (!IsTutorial) {
        // The base finish does not honour the always-succeed cheat.
        ScoreHearts(MinigameFinish::Hearts(heartsTimes, timeLeft, false));
    }
    // Closing has already begun when the listeners of miniGameFinished run.
    Close();
    KTN::GameEventSystem::Events().miniGameFinished.Invoke(owner);
}

void MiniGameWindow::ScoreHearts(int hearts) {
    const std::vector<int> none;
    // Without a preset the empty list leads to the error about unassigned scores and a score of 0.
    ScoreHearts(hearts, currentMinigamePreset ? currentMinigamePreset->scoreForHeart : none, true);
}

int MiniGameWindow::HeartsWithCheat() const {
    return MinigameFinish::Hearts(heartsTimes, timeLeft, cheatMinigameSuccess());
}

// The finish for minigames that score with a list of their own. Unlike OnGameFinished it honours
// the always-succeed cheat and scores whether or not the play is a tutorial.
void MiniGameWindow::FinishScoredWith(const std::vector<int>& scores, bool triggerSuccess) {
    if (!MarkFinished()) return;
    stopUpdate = true;
    ScoreHearts(HeartsWithCheat(), scores, triggerSuccess);
    Close();
    KTN::GameEventSystem::Events().miniGameFinished.Invoke(owner);
}

void MiniGameWindow::ScoreHearts(int hearts, const std::vector<int>& scores, bool triggerSuccess) {
    if (owner == nullptr) return;
    if (hearts <= 0) {
        // miniGameFailed goes out before the fields are cleared; the zeros are in place by the
        // time miniGameFinished is raised.
        OnGameFailed(owner->FinalScore);
        owner->FinalScore = 0;
        owner->SucceedEventScore = 0;
        return;
    }
    const std::string preset =
        currentMinigamePreset ? currentMinigamePreset->GetName() : std::string("(none)");
    int score = 0;
    // Hearts count from 1 and the list from 0. With scores 100, 250, one heart gives 100 and two
    // give 250; three log an error and give 250 again. An empty list logs an error and gives 0,
    // yet the play still counts as won.
    if (scores.empty()) {
        engine::Debug::LogError(
            fmt::format("Score for heart are not assigned in minigamePreset {0}", preset));
    } else if (static_cast<size_t>(hearts) > scores.size()) {
        engine::Debug::LogError(
            fmt::format("The minigame preset {} scores {} hearts at most; {} hearts score as {}", preset,
                        scores.size(), hearts, scores.size()));
        score = scores.back();
    } else {
        score = scores[static_cast<size_t>(hearts) - 1];
    }
    // Listeners get the hearts as the argument, because the owner's fields are written just after
    // this.
    if (triggerSuccess) KTN::GameEventSystem::Events().miniGameSuccess.Invoke(hearts);
    owner->FinalScore = score;
    // Without triggerSuccess the score still counts, but the hearts are reported as 0.
    owner->SucceedEventScore = triggerSuccess ? hearts : 0;
}

// Stops the clock and gives the feedback but neither scores nor closes; the caller still has to
// finish the play. The trigger is set even when animatedFeedbacks is off.
void MiniGameWindow::OnGameCompleted() {
    stopUpdate = true;
    SetTrigger(TriggerId("correct"));
    PlayMinigameSound(&GameParameters::miniGameCompletedSFX);
}

void MiniGameWindow::OnGameFailed(int /*score*/) {
    PlayMinigameSound(&GameParameters::miniGameFailedSFX);
    KTN::GameEventSystem::Events().miniGameFailed.Invoke(owner);
}

void MiniGameWindow::OnGameCorrect() {
    if (animatedFeedbacks) SetTrigger(TriggerId("correct"));
    PlayMinigameSound(&GameParameters::miniGameCorrectSFX);
    KTN::GameEventSystem::Events().miniGameProgress.Invoke(owner);
}

// Raises a visual effect at the given place instead of miniGameProgress, so progress listeners do
// not hear of it.
void MiniGameWindow::OnGameCorrect(engine::Transform* vfxPosition, const std::string& vfxName,
                                   bool playSound) {
    if (animatedFeedbacks) SetTrigger(TriggerId("correct"));
    if (playSound) PlayMinigameSound(&GameParameters::miniGameCorrectSFX);
    KTN::GameEventSystem::Events().vfx.Invoke(VFXPosition{vfxPosition, vfxName});
}

void MiniGameWindow::OnGameIncorrect() {
    if (animatedFeedbacks) SetTrigger(TriggerId("incorrect"));
    PlayMinigameSound(&GameParameters::miniGameIncorrectSFX);
}

void MiniGameWindow::LooseTime(float timeRatio) {
    OnGameIncorrect();
    // The ratio is a share of the full duration, not of the time left: 0.25 of 5000 ms takes 1250.
    // With 1000 ms left the result stops at 0, which does not end the play by itself; the next
    // tick below 0 does.
    timeLeft = std::max(0, timeLeft - static_cast<int>(static_cast<float>(gameDuration) * timeRatio));
    UpdateTopBar();
}

void MiniGameWindow::ShowHint() {
    // Listeners receive a pointer to the window's own member, valid no longer than the window.
    if (!hintInfo.HintText.empty()) KTN::GameEventSystem::Events().requestMinigameHint.Invoke(&hintInfo);
}

void MiniGameWindow::HideHint() {
    KTN::GameEventSystem::Events().closeMinigameHint.Invoke();
}

bool MiniGameWindow::IsPlayingForFirstTime() const {
    if (owner == nullptr) return true;
    // OnClosed writes this key, so the answer stays true for the whole of the first play. It is
    // built from the asset's name, so variants with the same name share it.
    return KTN::PlayerData::LoadInt(MINIGAME_PLAYED_PREFS_KEY + owner->GetName(), 0) == 0;
}

Customer* MiniGameWindow::CloneCustomer(Customer* customer) {
    const MiniGameHost& host = MiniGameHost::Installed();
    return host.cloneCustomer ? host.cloneCustomer(customer, nullptr) : nullptr;
}

Customer* MiniGameWindow::CloneCustomer(Customer* customer, const TimedAnimation& anim) {
    const MiniGameHost& host = MiniGameHost::Installed();
    return host.cloneCustomer ? host.cloneCustomer(customer, &anim) : nullptr;
}

// Runs the remaining time down to 0 on the bar, then closes without scoring. The speed is in
// milliseconds per second: 5000 takes about 100 ms off in a frame of 0.02 s. The clock should be
// stopped beforehand, or OnFrame lowers timeLeft as well and may time out first.
engine::Routine MiniGameWindow::FillScore() {
    const GameParameters* parameters = GameParameters::Instance();
    const int speed = parameters ? parameters->challengeScoreSpeed : 5000;
    while (timeLeft > 0) {
        timeLeft -= static_cast<int>(static_cast<float>(speed) * engine::Time::DeltaTime());
        if (MiniGameTopBar_UI* bar = topBar.Get()) bar->UpdateWithTimeLeft(timeLeft);
        co_await engine::WaitForNextFrame{};
    }
    // Asked after the countdown, so if another path finished the play meanwhile, this one ends
    // quietly.
    if (!MarkFinished()) co_return;
    Close();
    KTN::GameEventSystem::Events().miniGameFinished.Invoke(owner);
}

void MiniGameWindow::Close() {
    // FillScore arrives here without having stopped the clock itself.
    stopUpdate = true;
    const MiniGameHost& host = MiniGameHost::Installed();
    if (host.CinePlaying()) {
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        if (!host.InGameCine()) events.overlayDialog.Invoke(true);
        events.hideSkipDialogPanel.Invoke(false);
        // Done for either kind of cinematic, although OnOpened slows just the in-game one.
        if (host.setCinematicSpeed) host.setCinematicSpeed(1.0, true);
    }
    PopupBaseWindow::Close([this] { ClosedAction(); });
}

void MiniGameWindow::OnClosed() {
    if (owner != nullptr) KTN::PlayerData::SaveInt(MINIGAME_PLAYED_PREFS_KEY + owner->GetName(), 1);
    PopupBaseWindow::OnClosed();
}

#if GAME_DEVELOPMENT
void MiniGameWindow::FinishMiniGame() {
    if (MiniGameWindow* open = engine::Runtime::Current().FindObjectOfType<MiniGameWindow>())
        open->OnGameFinished();
}

void MiniGameWindow::AlwaysSuccessMinigames() {
    // Nothing here sets it back, so it holds for later plays in the same runtime too.
    cheatMinigameSuccess() = true;
}
#endif

#if GAME_DEVELOPMENT
void MiniGameWindow::Reflect(engine::Reflection<MiniGameWindow>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("FinishMiniGame", &MiniGameWindow::FinishMiniGame),
                     KTN::CheatCategory::InGame));
    r.Add(KTN::Cheat(engine::StaticMethod("AlwaysSuccessMinigames", &MiniGameWindow::AlwaysSuccessMinigames),
                     KTN::CheatCategory::InGame));
}
#endif
