/*
 * Scores a finished shift, stores the outcome, pays its rewards and hands control on once the
 * player leaves the result window. The base `Initialize` reads the score, calls `OnFailed` or
 * `OnSuccess` and saves the merged result; the derived popups then pay money or diamonds from what
 * it left in `currentBalancing` and `bestPreviousStars`, so they call it first. Opening and set-up
 * may come in either order, and the score sweep waits for both. Leaving goes through one latch
 * shared by continue and try again, and what follows runs as an action of the closing window.
 */
#include "hud/ResultScreenPopup.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/CameraGroup.h"
#include "app/effects/LikesHook.h"
#include "characters/Customer.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Graphic.h"
#include "engine/LogCheck.h"
#include "engine/Material.h"
#include "engine/MethodBinding.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SimpleClipPlayer.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/MusicManager.h"
#include "framework/PlayerData.h"
#include "framework/SFXSingletonPlayer.h"
#include "hud/ScoreBar_UI.h"
#include "hud/VFXManager.h"
#include "level/LevelScheduler.h"
#include "level/MorvanePlayerData.h"
#include "level/ScoreSystem.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

namespace {

// Adds to a stored counter, saturating at the int range: a damaged or edited store never turns a reward
// into a loss.
void AddToStoredInt(std::string_view key, int amount) {
    // The addition is done in 64 bits because an int sum could overflow before the clamp sees it:
    // 2147483647 stored plus 1 gives 2147483648 here, which is saved as 2147483647. A missing key
    // counts as 0.
    const long long sum = static_cast<long long>(KTN::PlayerData::LoadInt(key, 0)) + amount;
    KTN::PlayerData::SaveInt(key, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

// Builds a separate store key for each level by appending its name to the prefix, so renaming a
// level detaches it from what was stored for it. Without balancing the key is the bare prefix.
std::string LevelKey(const char* prefix, const LevelBalancing* balancing) {
    return std::string(prefix) + (balancing ? balancing->GetName() : std::string());
}

// A reward icon lights up: its animator plays, or without one its image turns white.
void LightUp(engine::SceneObject* icon) {
    if (icon == nullptr) return;
    if (auto* animator = icon->GetComponent<engine::Animator>())
        animator->SetEnabled(true);
    else if (auto* image = icon->GetComponent<engine::Image>())
        image->color = engine::Color::white;
}

void PlayResultSound(KTN::SFX* sfx) {
    const GameParameters* parameters = GameParameters::Instance();
    if (parameters && sfx) KTN::SFXSingletonPlayer::StaticPlay(sfx, parameters->resultScreenAMG);
}

}  // namespace

void ResultScreenPopup::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("scoreBar", scoreBar);
}

void ResultScreenPopup::Initialize() {
    LevelScheduler* scheduler = LevelScheduler::Instance();
    ScoreSystem* score = ScoreSystem::Instance();
    // Set before the early return so that a window without a scheduler or score system can still
    // start its fill. In that case nothing is scored, saved or announced, and the bar sweeps to
    // whatever `playerScore` already holds.
    initialized = true;
    if (scheduler == nullptr || score == nullptr) {
        StartFillWhenReady();
        return;
    }
    // The shift is over: its customers go.
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
        for (Customer* customer : runtime->FindObjectsOfType<Customer>(true))
            engine::Destroy(customer->GetSceneObject());

    playerScore = score->GetScore();
    currentBalancing = scheduler->CurrentLevel;
    if (scoreBar) scoreBar->InitWithBalancing(currentBalancing);
    const int stars = LevelScheduler::GetStarsObtained(currentBalancing, playerScore);
    ScoreSystem::LevelResult result =
        ScoreSystem::GetLevelResult(currentBalancing).value_or(ScoreSystem::LevelResult{});
    // Taken before the result is merged and saved below. The first-completion events, the score
    // bar and the diamonds of `EndOfChallengePopup` all compare against this older best.
    bestPreviousStars = result.starsReached;

    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    const GameParameters* parameters = GameParameters::Instance();
    KTN::MusicManager* music = KTN::MusicManager::Instance();
    // Zero stars counts as a failed shift. The hooks are virtual and run from inside this base
    // step, before the rest of a derived `Initialize`, so an override can't count on anything its
    // own class sets up after the base call.
    if (stars == 0) {
        if (music && parameters) music->Play(parameters->dayEndFailedMusic, true);
        OnFailed();
    } else {
        if (music && parameters) music->Play(parameters->dayEndSuccessMusic, true);
        if (bestPreviousStars == 0) events.levelCompletedForTheFirstTime.Invoke(currentBalancing);
        // Going from no stars straight to three raises both events; going from one or two stars to
        // three raises this one alone.
        if (stars == 3 && bestPreviousStars <= 2)
            events.levelCompletedWithThreeStarsForTheFirstTime.Invoke(currentBalancing);
        OnSuccess();
    }
    if (scoreBar) scoreBar->SetPreviousBestStars(bestPreviousStars);

    // Merging never lowers a stored value: a score of 80 after a best of 120 keeps 120, and the
    // two flags stay true once set.
    result.bestScore = std::max(playerScore, result.bestScore);
    result.starsReached = std::max(stars, result.starsReached);
    result.mouseFound = result.mouseFound || score->HasFoundMouse();
    // Tests the merged star count, not this shift's. An objective met in a shift with no stars
    // therefore still counts if an earlier shift of the level earned one.
    result.objectiveCompleted =
        result.objectiveCompleted || (result.starsReached >= 1 && score->HasCompletedObjective());
    // Saved before `onResultScreen` is raised, so its listeners run with the merged result already
    // stored. Without balancing the save is skipped, but the event is still raised, with null.
    if (currentBalancing) ScoreSystem::SaveLevelResult(currentBalancing, result);
    events.onResultScreen.Invoke(currentBalancing);
    StartFillWhenReady();
}

void ResultScreenPopup::OnOpened() {
    fillPending = true;
    StartFillWhenReady();
    PopupBaseWindow::OnOpened();
}

// Called from both `OnOpened` and `Initialize`; whichever comes first finds the other flag unset
// and returns. Clearing `fillPending` makes each opening start one fill. `FillScore` is virtual,
// so a derived popup's longer sequence starts here too.
void ResultScreenPopup::StartFillWhenReady() {
    if (!fillPending || !initialized) return;
    fillPending = false;
    StartRoutine(FillScore());
}

engine::Routine ResultScreenPopup::FillScore() {
    if (ScoreBar_UI* bar = scoreBar.Get()) {
        const int score = playerScore;
        co_await bar->FillWithAnimation(score, true);
    }
}

void ResultScreenPopup::OnClosed() {
    initialized = false;  // a reused window waits for its next set-up
    PopupBaseWindow::OnClosed();
    // Runs from a local after the base step, so the action no longer depends on the member while
    // it executes. `OnContnue` relies on this to raise its event after the window has closed.
    if (auto action = std::move(extraStuffOnClosed)) action();
}

// The methods are registered under these strings, so a rename must keep the strings in step with
// whatever binds to them. Pointers to virtual methods dispatch to the override, so
// `EndOfShiftPopup` gets its own handlers without registering them again.
void ResultScreenPopup::Reflect(engine::Reflection<ResultScreenPopup>& r) {
    r.Add(engine::Method("OnContinueButtonPressed", &ResultScreenPopup::OnContinueButtonPressed));
    r.Add(engine::Method("OnTryAgainButtonClicked", &ResultScreenPopup::OnTryAgainButtonClicked));
}

void ResultScreenPopup::OnContinueButtonPressed() {
    if (!TakeContinue()) return;
    StartRoutine(ClickFade());
}

void ResultScreenPopup::OnTryAgainButtonClicked() {
    if (!TakeContinue()) return;
    // The restart is passed to `Close` as its action, separately from `extraStuffOnClosed`.
    Close([] { LevelScheduler::RestartLevel(); });
}

engine::Routine ResultScreenPopup::ClickFade() {
    if (CameraGroup* camera = CameraGroup::Instance()) camera->FadeCamera(true, 0.5f);
    // The wait is its own constant, not the 0.5 s given to the fade, so changing one does not
    // change the other. Without a camera group the wait still happens and the window still closes.
    co_await engine::WaitForSeconds{InGameCinematicSceneLoader::FadeInTime};
    OnContnue();
}

void ResultScreenPopup::OnContnue() {
    if (KTN::SFXSingletonPlayer::HasInstance()) KTN::SFXSingletonPlayer::Instance()->StopAll();
    const ScoreSystem* score = ScoreSystem::Instance();
    const bool anyStar = score && score->GetStarsReached() >= 1;
    // An action that was already set is wrapped rather than replaced: it runs first, then the
    // event. `anyStar` is captured by value, so the choice is fixed here and the score system is
    // not needed when the window closes. The action has to be in place before `Close`, since
    // `OnClosed` is what runs it.
    auto previous = std::move(extraStuffOnClosed);
    extraStuffOnClosed = [previous = std::move(previous), anyStar] {
        if (previous) previous();
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        if (anyStar)
            events.endOfShiftContinuePressed.Invoke();
        else
            events.outroFinished.Invoke();
    };
    Close();
}

bool ResultScreenPopup::TakeContinue() {
    if (continueTaken) return false;
    continueTaken = true;
    return true;
}

// ---- EndOfShiftPopup

void EndOfShiftPopup::Describe(engine::FieldVisitor& v) {
    ResultScreenPopup::Describe(v);
    v.Field("mouseReward", mouseReward);
    v.Field("challengeReward", challengeReward);
    v.Field("mouseHolder", mouseHolder);
    v.Field("diamondHolder", diamondHolder);
    v.Field("likesHolder", likesHolder);
    v.Field("continueButton", continueButton);
    v.Field("restartButton", restartButton);
    v.Field("likesText", likesText);
    v.Field("money", money);
    v.Field("diamondsText", diamondsText);
    v.Field("endConfettiAnchor", endConfettiAnchor);
    v.Field("vinnaModel", vinnaModel);
    v.Field("rezizevModel", rezizevModel);
    v.Field("backSprite", backSprite);
    v.Field("likesTierSprite", likesTierSprite);
}

void EndOfShiftPopup::ShowMoney() {
    if (!money) return;
    const GameParameters* parameters = GameParameters::Instance();
    // The stored number is a count of stars already paid for, not an amount of money. With 2 stars
    // paid and 50 per star the text reads 100; without game parameters it reads 0.
    const long long paid = KTN::PlayerData::LoadInt(
        LevelKey(MorvanePlayerData::playerMoneyPerBalancingKey, currentBalancing), 0);
    money->text = std::to_string(paid * (parameters ? parameters->moneyForEachStarReached : 0));
}

void EndOfShiftPopup::Initialize() {
    ResultScreenPopup::Initialize();
    // The base returns early in the same case without reporting it, so the check is repeated
    // before the singletons are used below.
    if (LevelScheduler::Instance() == nullptr || ScoreSystem::Instance() == nullptr) return;
    const LevelBalancing* level = currentBalancing;
    if (mouseHolder) mouseHolder->SetActive(level && level->hasMouse);
    if (diamondHolder) diamondHolder->SetActive(level && level->HasObjective());
    if (likesHolder) likesHolder->SetActive(level && level->uiVisibility.smcMeter);
    const LikesHook& likes = LikesHook::Installed();
    if (likesTierSprite)
        if (const SmcTier* tier = likes.CurrentTier()) likesTierSprite->sprite = likes.TierSprite(tier);
    // Runs before the payment below, so the window first shows the level's earlier total.
    // `FillScore` calls it again after the sweep, and the text then changes to the new one.
    ShowMoney();

    // The level pays its money per star once, up to its best star count.
    const ScoreSystem* score = ScoreSystem::Instance();
    // Pays the difference to the stars already paid. With 1 paid and 3 reached, 2 stars' worth is
    // added and 3 is stored; replaying with 2 or 3 then pays nothing and leaves the 3 in place.
    const int stars = score->GetStarsReached();
    const std::string moneyKey = LevelKey(MorvanePlayerData::playerMoneyPerBalancingKey, level);
    const int paid = KTN::PlayerData::LoadInt(moneyKey, 0);
    if (stars > paid) {
        const GameParameters* parameters = GameParameters::Instance();
        const long long reward =
            static_cast<long long>(stars - paid) * (parameters ? parameters->moneyForEachStarReached : 0);
        AddToStoredInt(MorvanePlayerData::playerMoneyKeyName,
                       static_cast<int>(std::clamp<long long>(reward, INT_MIN, INT_MAX)));
        KTN::PlayerData::SaveInt(moneyKey, stars);
    }
    if (likesText && likes.Enabled()) likesText->text = std::to_string(likes.SmcScore());
    // A failed shift stops here, after the likes text has been set, and earns no diamond.
    if (stars == 0) return;

    const std::string diamondKey = LevelKey(MorvanePlayerData::playerDiamondPerBalancingKey, level);
    if (score->HasCompletedObjective()) {
        LightUp(challengeReward.Get());
        // The per-level key works as a paid flag: the first completion sets it to 1 and adds one
        // diamond to the player's total. Later completions light the icon again but add nothing.
        if (KTN::PlayerData::LoadInt(diamondKey, 0) == 0) {
            KTN::PlayerData::SaveInt(diamondKey, 1);
            AddToStoredInt(MorvanePlayerData::playerDiamondsKeyName, 1);
        }
    }
    // Shows this level's flag, 0 or 1, rather than the player's diamond total.
    if (diamondsText) diamondsText->text = std::to_string(KTN::PlayerData::LoadInt(diamondKey, 0));
    KTN::GameEventSystem::Events().objectiveSucceededForFirstTime.Invoke();
}

engine::Routine EndOfShiftPopup::FillScore() {
    // Awaiting the base sweep holds back the mouse icon, the money text and the sounds until the
    // bar has finished.
    co_await ResultScreenPopup::FillScore();
    const ScoreSystem* score = ScoreSystem::Instance();
    const GameParameters* parameters = GameParameters::Instance();
    if (score && score->HasFoundMouse()) {
        LightUp(mouseReward.Get());
        if (parameters) PlayResultSound(parameters->mousePopsSFX);
    }
    co_await engine::WaitForSeconds{0.5f};
    ShowMoney();
    // Fetched again because the singletons may have changed or gone during the wait.
    score = ScoreSystem::Instance();
    parameters = GameParameters::Instance();
    if (score && score->HasCompletedObjective() && parameters)
        PlayResultSound(parameters->resultObjectiveReached);
}

void EndOfShiftPopup::SetButtonsInteractable(bool value) {
    if (continueButton) continueButton->interactable = value;
    if (restartButton) restartButton->interactable = value;
}

void EndOfShiftPopup::OnOpening() {
    SetButtonsInteractable(false);
    ResultScreenPopup::OnOpening();
}

void EndOfShiftPopup::OnOpened() {
    SetButtonsInteractable(true);
    ResultScreenPopup::OnOpened();
}

void EndOfShiftPopup::OnEnabled() {
    ResultScreenPopup::OnEnabled();
    // Finds the clip player that `AnimateCharacterRoutine` needs, so this has to run before
    // `Initialize` calls `OnSuccess` or `OnFailed`; otherwise the character routine ends at once.
    InitAnimatedCharacter();
    if (engine::Animator* windowAnimator = animator()) windowAnimator->Play("Opened");
}

void EndOfShiftPopup::OnDisabled() {
    StopAllRoutines();
    ResultScreenPopup::OnDisabled();
}

namespace {
void ClearConfetti() {
    if (VFXManager* vfx = VFXManager::Instance()) vfx->DeactivateConfettiVFX();
}
}  // namespace

void EndOfShiftPopup::OnContinueButtonPressed() {
    // A repeated press returns before the confetti is touched. The latch shared with try again is
    // still `TakeContinue`, called by the base handler.
    if (continueClicked) return;
    ClearConfetti();
    continueClicked = true;
    ResultScreenPopup::OnContinueButtonPressed();
}

void EndOfShiftPopup::OnTryAgainButtonClicked() {
    ClearConfetti();
    ResultScreenPopup::OnTryAgainButtonClicked();
}

void EndOfShiftPopup::OnSuccess() {
    StartRoutine(AnimateCharacterRoutine("Excited", "Clapping"));
    SpawnEffect();
}

void EndOfShiftPopup::OnFailed() {
    StartRoutine(AnimateCharacterRoutine("Sad", ""));
}

void EndOfShiftPopup::SpawnEffect() {
    // Without an anchor the confetti is raised at the world origin.
    const glm::vec3 position = endConfettiAnchor ? endConfettiAnchor->GetPosition() : glm::vec3(0.0f);
    KTN::GameEventSystem::Events().ConfettiRainParticleSpawn.Invoke(position);
}

void EndOfShiftPopup::SetGradientAlphaMaterial(engine::Material* material, engine::Color c1, engine::Color c2,
                                               float a) {
    if (material == nullptr) return;
    c1.a = a;
    c2.a = a;
    material->SetColor("_Color", c1);
    material->SetColor("_Color2", c2);
}

void EndOfShiftPopup::SetAlphaMaterial(engine::Material* material, float v) {
    if (material) material->SetFloat("_Alpha", v);
}

void EndOfShiftPopup::InitAnimatedCharacter() {
    if (engine::SpriteRenderer* back = backSprite.Get()) {
        if (engine::Material* material = back->material()) {
            // The colours are read before the alpha is zeroed, and the tween reuses them with a
            // new alpha: at 0.5 both colours have alpha 0.5. It ends at 1 whatever alpha the
            // material had before.
            const engine::Color c1 = material->GetColor("_Color");
            const engine::Color c2 = material->GetColor("_Color2");
            SetGradientAlphaMaterial(material, c1, c2, 0.0f);
            const engine::Ref<engine::Material> target(material);
            engine::Tweens::Value(this, 0.0f, 1.0f, 0.5f, [target, c1, c2](float a) {
                SetGradientAlphaMaterial(target.Get(), c1, c2, a);
            });
        }
    }
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    engine::SceneObject* model = (scheduler && scheduler->IsBar) ? rezizevModel.Get() : vinnaModel.Get();
    // Cleared first so that a missing model leaves no player from an earlier opening, and the
    // character routine then does nothing.
    charAnimation = nullptr;
    if (model == nullptr) return;
    model->SetActive(true);
    for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>(true)) {
        engine::Material* material = renderer->material();
        if (material == nullptr) continue;
        SetAlphaMaterial(material, 0.0f);
        const engine::Ref<engine::Material> target(material);
        engine::Tweens::Value(this, 0.0f, 1.0f, 0.5f,
                              [target](float v) { SetAlphaMaterial(target.Get(), v); });
    }
    charAnimation = model->GetComponentInChildren<engine::SimpleClipPlayer>(true);
}

// The first state starts after 1.3 s and the second after 4.5 s in total; an empty name skips its
// step. The names are taken by value because the coroutine outlives the call that passed them, and
// the player is looked up again after each wait because it may have been destroyed.
engine::Routine EndOfShiftPopup::AnimateCharacterRoutine(std::string animState1, std::string animState2) {
    if (!charAnimation) co_return;
    co_await engine::WaitForSeconds{1.3f};
    if (engine::SimpleClipPlayer* player = charAnimation.Get(); player && !animState1.empty())
        player->CrossFade(animState1, 0.2f);
    co_await engine::WaitForSeconds{3.2f};
    if (engine::SimpleClipPlayer* player = charAnimation.Get(); player && !animState2.empty())
        player->CrossFade(animState2, 0.2f);
}

// ---- EndOfChallengePopup

void EndOfChallengePopup::Initialize() {
    ResultScreenPopup::Initialize();
    const ScoreSystem* score = ScoreSystem::Instance();
    if (LevelScheduler::Instance() == nullptr || score == nullptr) return;
    // Pays for improvement over the best result from before this shift: 3 stars after a best of 1
    // gives 2 diamonds, and 3 again gives none. The base call must come first, as it reads that
    // best before saving the new one.
    const int gained = score->GetStarsReached() - bestPreviousStars;
    if (gained > 0) AddToStoredInt(MorvanePlayerData::playerDiamondsKeyName, gained);
}

// ---- EndOfShiftCamera

void EndOfShiftCamera::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("selfCamera", selfCamera);
    v.Field("mainCamera", mainCamera);
    v.Field("animator", animator);
    v.Field("varav", varav);
}

void EndOfShiftCamera::ShowVarav(bool show) {
    if (selfCamera) selfCamera->SetEnabled(show);
    if (varav) varav->SetActive(show);
    if (animator) animator->GetSceneObject()->SetActive(show);
}

void EndOfShiftCamera::ShowCamera(bool show) {
    if (selfCamera) selfCamera->SetEnabled(show);
}

void EndOfShiftCamera::SetOrthographicSize() {
    // A one-time copy: a main camera size of 5 gives 2.5 here, and later changes to the main
    // camera need another call.
    if (selfCamera && mainCamera) selfCamera->orthographicSize = mainCamera->orthographicSize / 2.0f;
}

void EndOfShiftCamera::SetStep(int step) {
    ENGINE_WARN_IF(
        step < 1 || step > 3,
        "EndOfShift_Varav animator step index is out of range. Set one between 1 and 3 (inclusive).");
    if (animator) animator->SetTrigger("step" + std::to_string(step));
}

void EndOfShiftCamera::Finish() {
    if (animator) animator->SetTrigger("finish");
}
