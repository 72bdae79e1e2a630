/*
 * Runs a pouring game in which the window keeps the play's data and a set of animator phases moves
 * it along. InitMiniGameWindow makes one glass per preset entry and leaves glassIndex one past the
 * last. PreparingGlassState steps the index down through NextGlass, then FillGlassState raises the
 * liquid and judges the tap. A serve leads to OnGameCorrect, which counts towards
 * gameNeededCounter, while a miss leaves the index alone so that the same glass can be filled
 * again. The phases find the current glass through the window, so glassIndex has to be right
 * before they ask for it.
 */
#include "minigames/Champagne/ChampagneMiniGameWindow.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/AnimatorStateInfo.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/TransformExtensions.h"
#include "framework/VFXPosition.h"
#include "level/clock/CustomInvoke.h"
#include "minigames/Champagne/Glass.h"
#include "minigames/core/MiniGameHost.h"
#include "minigames/core/MinigameFinish.h"

namespace ChampagneMiniGame {

void FillRange::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("range", range);
    visitor.Field("back", back);
    visitor.Field("front", front);
}

// The glass reference is left out of the described fields because InitMiniGameWindow fills it anew
// for each play.
void FillData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("fillRange", fillRange);
    visitor.Field("fillHeight", fillHeight);
}

void FillData::SetupForFill(engine::Transform* fillPosition, float length) const {
    // The entry goes by reference and the glass hands its address to a routine, so the entry must
    // stay where it is in the preset's vector until that routine has read it.
    if (Glass* own = glass.Get()) own->MoveToAndAddFillRange(fillPosition, length, *this);
}

void ChampagnePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    // The bound is the same one that InitMiniGameWindow applies when it copies entries for a
    // checkout.
    visitor.Field("fillData", fillData, ContentBounds::kMaxMinigameItems);
    visitor.Field("fillSpeed", fillSpeed);
}

void ChampagneMiniGameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("glassSpawnPositions", glassSpawnPositions);
    visitor.Field("glassFillPosition", glassFillPosition);
    visitor.Field("glassTemplate", glassTemplate);
    visitor.Field("tutorialTime", tutorialTime);
    visitor.Field("fastFinishButton", fastFinishButton);
}

void ChampagneMiniGameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    currentPreset = BaseInit<ChampagnePreset, ChampagneState, ChampagneMiniGameWindow>(minigame, customer);
    currentCustomer = customer;
    gameNeededCounter = 1;
    gameCounter = 0;
    std::vector<FillData>& entries = currentPreset->fillData;
    if (entries.empty())
        throw std::runtime_error(fmt::format("the preset {0} has no fillData", currentPreset->GetName()));
    // Without the hook, or with 0 from it, the entries stay as they are and one served glass ends
    // the play. An answer of 3 gives three equal entries and a play of three serves.
    const int needed = neededAmount ? neededAmount() : 0;
    if (needed > 0) {
        // Copies of the first entry, kept on the preset for the rest of the run.
        const FillData first = entries.front();
        // The entry was copied out first because assign replaces the very element it came from.
        entries.assign(static_cast<size_t>(std::min<size_t>(needed, ContentBounds::kMaxMinigameItems)),
                       first);
        gameNeededCounter = needed;
    }
    // Checked before any glass is made, since the loop below indexes the spawn places by entry.
    if (glassSpawnPositions.size() < entries.size())
        throw std::runtime_error(
            fmt::format("the preset {0} has {1} fillData entries for {2} glassSpawnPositions",
                        currentPreset->GetName(), entries.size(), glassSpawnPositions.size()));
    // One past the end, because NextGlass subtracts before it reads. With 3 entries the calls use
    // 2, 1 and 0, and the fourth reaches -1 and returns false.
    glassIndex = static_cast<int>(entries.size());
    for (size_t j = 0; j < entries.size(); ++j) {
        // The entries belong to the preset, so a reference from an earlier play is dropped even
        // when there is no template to make a new glass from.
        entries[j].glass.Reset();
        if (glassTemplate == nullptr) continue;
        Glass* made = engine::Instantiate(glassTemplate, glassSpawnPositions[j].Get());
        KTN::TransformExtensions::Reset(made->GetTransform());
        entries[j].glass = made;
    }
    KTN::CustomInvoke::Invoke(
        this, [this] { ShowHint(); }, 1.0f);
    // Turned off before the routine starts, because that routine turns it on again in a tutorial.
    // In an ordinary play it stays off here.
    if (engine::Button* button = fastFinishButton.Get()) button->interactable = false;
    StartRoutine(StopAnimatorOnTutorial());
}

// In a tutorial the play runs for tutorialTime and then freezes with the gameplay animator off.
// FillGlassState ignores taps in a tutorial, so the button armed here is the player's way to
// finish.
engine::Routine ChampagneMiniGameWindow::StopAnimatorOnTutorial() {
    if (!IsTutorial) co_return;
    co_await engine::WaitForSeconds{tutorialTime};
    if (engine::Animator* gameplay = gameplayAnimator.Get()) gameplay->SetEnabled(false);
    enableTutorialMinigameClick = true;
    if (engine::Button* button = fastFinishButton.Get()) {
        button->interactable = true;
        button->onClick.AddListener<&ChampagneMiniGameWindow::FastFinish>(this);
    }
}

// The index moves down even when the answer is false. After the last glass it is below 0, and
// GetCurrentGlass then returns null.
bool ChampagneMiniGameWindow::NextGlass(float length) {
    glassIndex -= 1;
    if (glassIndex < 0 || currentPreset == nullptr) return false;
    currentPreset->fillData[static_cast<size_t>(glassIndex)].SetupForFill(glassFillPosition.Get(), length);
    return true;
}

Glass* ChampagneMiniGameWindow::GetCurrentGlass() const {
    // Covers both ends of the play: the index equals the entry count before the first NextGlass
    // and is negative after the last one.
    if (currentPreset == nullptr || glassIndex < 0 ||
        static_cast<size_t>(glassIndex) >= currentPreset->fillData.size())
        return nullptr;
    return currentPreset->fillData[static_cast<size_t>(glassIndex)].glass.Get();
}

Glass* ChampagneMiniGameWindow::PrepareCurrentGlass(float& minFill, float& maxFill) {
    Glass* glass = GetCurrentGlass();
    // The two output values are not written in this case, so the caller keeps whatever they held.
    if (glass == nullptr) return nullptr;
    const FillData& entry = currentPreset->fillData[static_cast<size_t>(glassIndex)];
    maxFill = entry.fillHeight;
    // fillHeight is the top of the range and the marker's height reaches down from it: 0.8 with a
    // range of 0.2 gives 0.6 to 0.8. Without a marker both ends are equal, and only that exact
    // fill would serve.
    minFill = entry.fillHeight - (entry.fillRange ? entry.fillRange->range : 0.0f);
    glass->GetTransform()->SetParent(glassFillPosition.Get(), true);
    // The glass gets the same two numbers the caller judges taps with, so its colour and events
    // follow the same range.
    glass->SetFillRangeValues(minFill, maxFill);
    return glass;
}

void ChampagneMiniGameWindow::OnGameCorrect(engine::Transform* vfxPosition, const std::string& vfxName,
                                            bool playSound) {
    if (IsFinished()) return;
    // Undoes the freeze that StopAnimatorOnTutorial may have set.
    if (engine::Animator* gameplay = gameplayAnimator.Get()) gameplay->SetEnabled(true);
    // Must come before the count below, because reaching the needed number finishes the play and
    // clears the glass references.
    if (Glass* glass = GetCurrentGlass()) glass->TriggerAnimator("success");
    MiniGameWindow::OnGameCorrect(vfxPosition, vfxName, playSound);
    gameCounter += 1;
    if (gameCounter >= gameNeededCounter) FastFinish();
}

// Neither gameCounter nor glassIndex changes, so a miss costs no progress and the same glass stays
// current.
void ChampagneMiniGameWindow::OnGameIncorrect() {
    if (Glass* glass = GetCurrentGlass()) glass->TriggerAnimator("error");
    MiniGameWindow::OnGameIncorrect();
}

void ChampagneMiniGameWindow::FastFinish() {
    // A second press of the button, or a serve in the frames before the close, finishes nothing again.
    if (IsFinished()) return;
    MinigameFinish::PlaySound(&GameParameters::miniGameCorrectSFX);
    KTN::GameEventSystem::Events().vfx.Invoke(VFXPosition{GetTransform(), "minigameClickParticlesPool"});
    OnGameFinished();
}

void ChampagneMiniGameWindow::OnGameFinished() {
    // Tested before the base's finish runs, so a repeated call cannot send the customer away
    // twice.
    if (IsFinished()) return;
    MiniGameWindow::OnGameFinished();
    // The customer's leave looks at the hearts without the cheat.
    if (MinigameFinish::Hearts(heartsTimes, timeLeft, false) == 0)
        MiniGameHost::Installed().CustomerToExit(currentCustomer, true);
    // The entries stay on the preset after the play, so their references are cleared here. From
    // now on GetCurrentGlass returns null and the phases leave the glasses alone.
    if (currentPreset != nullptr)
        for (FillData& entry : currentPreset->fillData) entry.glass.Reset();
}

void PreparingGlassState::OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                       int) {
    // The phase's own length becomes the travel time, so the glass arrives as the phase runs out.
    // NextGlass is called for its effect as well as its answer, and must run once per entry into
    // the phase.
    if (_context != nullptr && !_context->NextGlass(state.length)) animator.SetTrigger("success");
}

void FillGlassState::Describe(engine::FieldVisitor& visitor) {
    ChampagneState::Describe(visitor);
    visitor.Field("serveTrigger", serveTrigger);
    visitor.Field("missedTrigger", missedTrigger);
    visitor.Field("fillSpeed", fillSpeed);
}

void FillGlassState::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    game = engine::Runtime::Current().FindObjectOfType<ChampagneMiniGameWindow>();
    if (game != nullptr) {
        isTutorial = game->IsTutorial;
        // The preset's speed replaces the phase's described one, which stays in use when no window
        // or preset is found.
        if (game->CurrentPreset() != nullptr) fillSpeed = game->CurrentPreset()->fillSpeed;
    }
    // The phase is entered again for each glass and after a miss, so the pour has to start from 0
    // each time.
    fillAmount = 0.0f;
    glass = _context != nullptr ? _context->PrepareCurrentGlass(minFill, maxFill) : nullptr;
    MinigameFinish::PlaySound(&GameParameters::ChampagnePourSFX);
}

void FillGlassState::OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (_context == nullptr) return;
    // The test looks at the fill before this frame's step, so the last step may go past 1. At a
    // fillSpeed of 0.5 a full pour takes 2 seconds.
    if (fillAmount <= 1.0f) {
        fillAmount += engine::Time::DeltaTime() * fillSpeed;
        if (glass != nullptr) glass->Fill(fillAmount);
        // The fill is advanced first, so a tap is judged against the level just drawn.
        if (engine::Runtime::Current().GetInput().PointerDown() && !isTutorial) {
            // Both ends count as good. With a range of 0.6 to 0.8, a tap at 0.7 serves and one at
            // 0.85 misses.
            if (minFill <= fillAmount && fillAmount <= maxFill) {
                animator.SetTrigger(serveTrigger);
                _context->OnGameCorrect(glass ? glass->GetTransform() : nullptr, "minigameClickParticlesPool",
                                        true);
            } else {
                animator.SetTrigger(missedTrigger);
                _context->OnGameIncorrect();
            }
        }
        return;
    }
    // Overflowed: a miss on every update the phase still gets.
    animator.SetTrigger(missedTrigger);
    _context->OnGameIncorrect();
}

// The glass is only switched off, not destroyed. Its entry keeps the reference until the play
// finishes.
void DestroyGlassState::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context == nullptr) return;
    if (Glass* glass = _context->GetCurrentGlass()) glass->GetSceneObject()->SetActive(false);
}

void ThrowAwayState::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    MinigameFinish::PlaySound(&GameParameters::ChampagneOverflowSFX);
    if (_context == nullptr) return;
    // Emptying through Fill also resets the glass's previous level and raises onEmpty if it held
    // anything, which readies it for another pour.
    if (Glass* glass = _context->GetCurrentGlass()) glass->Fill(0.0f);
}

}  // namespace ChampagneMiniGame
