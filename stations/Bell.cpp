/*
 * Runs two lockable restock stations, the bell and the washer, and the key rack that sends the
 * hero to the bell. A bell click locks the bell and raises the click events; finished work
 * launches the next minigame, and its result either reopens the bell or refills the restock and
 * starts the lock clock, whose end reopens it. The washer has no minigame: finished work starts
 * its clock, and the clock's end unlocks and refills. The blocked flag ties these steps together,
 * so each path that ends a cycle has to clear it.
 */
#include "stations/Bell.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/debug/CheatFunction.h"
#include "level/clock/LevelHost.h"
#include "minigames/core/MiniGame.h"
#include "stations/ButtonTimers.h"
#include "stations/StartGameWithClient.h"

namespace {

// State shared by the bells of one run. The last bell is kept as a Ref, so a bell that is gone
// reads as null.
struct BellLocal {
    float upgradeModifier = 0.0f;
    engine::Ref<Bell> last;
};

constexpr int kWasherRefill = 2;
constexpr float kWasherClockScale = 2.0f;

// Takes a pointer to a GameParameters member, so callers name a sound without fetching the
// parameters. Without an instance nothing is played.
void PlayOnStation(KTN::SFX* GameParameters::*sound) {
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->*sound, parameters->stationAMG);
}

}  // namespace

Bell::Bell() = default;
Bell::~Bell() = default;

void Bell::BellTimingData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("BellTimerDuration", BellTimerDuration);
    visitor.Field("Balancing", Balancing);
}

// The run state (blocked, currentResultGameIndex, minigamePlayed) is not visited.
void Bell::Describe(engine::FieldVisitor& visitor) {
    RestockButton::Describe(visitor);
    visitor.Field("resultGames", resultGames);
    visitor.Field("canvas", canvas);
    visitor.Field("workClockTemplate", workClockTemplate);
    visitor.Field("bellLockDelay", bellLockDelay);
    visitor.Field("key", key);
    visitor.Field("vipKey", vipKey);
    visitor.Field("timingData", timingData);
}

float Bell::UpgradeModifier() {
    return engine::RuntimeLocal<BellLocal>::Get().upgradeModifier;
}

void Bell::UpgradeModifier(float value) {
    engine::RuntimeLocal<BellLocal>::Get().upgradeModifier = value;
}

Restock* Bell::restockButton() {
    auto* local = engine::RuntimeLocal<BellLocal>::TryGet();
    Bell* bell = local ? local->last.Get() : nullptr;
    return bell ? &bell->restock : nullptr;
}

void Bell::TrayRestock() {
    if (Restock* restock = restockButton()) {
        // Overwrites the quantity in the bell's own restock. OnMinigameFinished sets it again
        // before its Execute, so this 1 does not carry over into a win.
        restock->quantity = 1;
        restock->Execute();
    }
}

void Bell::OnEnabled() {
    CheckDuration(*this, "bellLockDelay", bellLockDelay);
    RestockButton::OnEnabled();
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of(this, &Bell::OnMinigameFinished), this);
    // With several bells, the one enabled last supplies restockButton.
    engine::RuntimeLocal<BellLocal>::Get().last = this;
}

void Bell::OnClicked() {
    KeyProduct* keys = key.Get();
    KeyProduct* vipKeys = vipKey.Get();
    // A rack the bell does not have needs no keys.
    auto full = [](const KeyProduct* rack) {
        return rack == nullptr || rack->CurrentQuantity() == rack->maxQuantity;
    };
    // A missing rack counts as full, so the first test keeps a bell without racks from being
    // refused. With keys at 3 of 3 and no VIP rack the click only blinks the keys; at 2 of 3 it
    // goes on. This comes before the lock test, so a locked bell with full racks blinks the racks
    // and shows no error.
    if ((keys || vipKeys) && full(keys) && full(vipKeys)) {
        if (keys) keys->FlickBlink();
        if (vipKeys) vipKeys->FlickBlink();
        return;
    }
    const Hero* hero = Hero::Instance();
    // Without a hero only the lock counts.
    if (blocked || (hero && hero->Buzy)) {
        ErrorBlink();
        return;
    }
    OnClickedSFX();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.gameButtonClicked.Invoke(this);
    events.restockClicked.Invoke(this);
    // Locked from the click on, not from the start of the clock: a second tap during the work or
    // the minigame gets the error blink.
    SetLocked(*this, blocked, true);
}

void Bell::Reopen() {
    SetLocked(*this, blocked, false);
}

void Bell::OnWorkFinished(GameButton* button) {
    // The call can be about another button, whose work must not start a game here.
    if (button != this) return;
    PlayOnStation(&GameParameters::BellClickSFX);
    if (resultGames.empty()) {
        engine::Debug::LogError("Bell " + name() + " has no resultGames: no game starts");
        Reopen();
        return;
    }
    // The counter keeps growing and is wrapped here: with 3 games, a counter of 4 picks entry 1.
    const size_t index = static_cast<size_t>(currentResultGameIndex) % resultGames.size();
    const StartGame& game = resultGames[index];
    // Advanced before the template check, so an entry without a template is passed over at the
    // next ring.
    ++currentResultGameIndex;
    if (game.gameTemplate == nullptr) {
        engine::Debug::LogError(
            fmt::format("Bell {}: resultGames entry {} has no gameTemplate", name(), index));
        Reopen();
        return;
    }
    // Replaces the launcher of the previous game, which is destroyed here. The new one is given
    // the address of the entry inside resultGames, not a copy.
    launcher = std::make_unique<StartGameWithClient>(&game, nullptr);
    launcher->Execute(false, false);
    minigamePlayed = game.gameTemplate->GetName();
}

void Bell::OnMinigameFinished(MiniGame* minigame) {
    // Matched by name against the template launched last, so results of other minigames leave the
    // bell as it is.
    if (minigame == nullptr || minigame->GetName() != minigamePlayed) return;
    // No hearts: the bell reopens at once, with no lock time and no refill.
    if (minigame->SucceedEventScore <= 0) {
        Reopen();
        return;
    }
    PlayOnStation(&GameParameters::RestockSFX);
    StartTimer();
    restock.quantity = minigame->SucceedEventScore;
    restock.Execute();
    // Cleared only after the score has been copied to the restock and paid out.
    minigame->SucceedEventScore = 0;
    KTN::GameEventSystem::Events().roomCleanedAchievement.Invoke();
}

int Bell::LockTime() {
    const LevelBalancing* level = LevelHost::Installed().RunningShift().level;
    for (const BellTimingData& entry : timingData) {
        // The null test keeps an entry with no Balancing from matching when there is no current
        // level. The first matching entry wins.
        if (level != nullptr && entry.Balancing == level) {
            // Replaces the default delay in the field itself.
            bellLockDelay = entry.BellTimerDuration;
            CheckDuration(*this, "timingData.BellTimerDuration", bellLockDelay);
            break;
        }
    }
    int lock = bellLockDelay;
    // The factor is applied to the local value, so it does not compound from one ring to the next.
    // A delay of 15 with factor 0.5 gives 7.5, cut to 7; factor 0 leaves 15.
    if (const float factor = UpgradeModifier(); factor > 0.0f)
        lock = static_cast<int>(std::floor(static_cast<double>(factor) * lock));
    return lock;
}

void Bell::StartTimer() {
    StartLockClock(*this, workClockTemplate, canvas.Get(), LockTime(), [this] { EndTimer(); });
    blocked = true;
    // The hint stays hidden for as long as the clock runs; EndTimer brings it back.
    HideHint = true;
}

void Bell::EndTimer() {
    PlayOnStation(&GameParameters::BellReadySFX);
    Reopen();
    HideHint = false;
}

void KeyProduct::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("bell", bell);
}

void KeyProduct::OnClicked() {
    ProductButton::OnClicked();
    // Read after the base class has handled the click, so the hero is sent on according to the
    // count left by it.
    if (CurrentQuantity() != 0) return;
    if (Hero* hero = Hero::Instance(); hero && bell) hero->MoveHeroToGameButton(bell.Get());
}

void KeyProduct::OnRestock(Restock* restock) {
    ProductButton::OnRestock(restock);
    if (restock != nullptr && restock->ContainsItem(this)) FlickBlink();
}

#ifdef GAME_DEVELOPMENT
void KeyProduct::RestockKeys() {
    // Fills one rack only, the one the search returns; RestockAll covers every product button that
    // has stock.
    KeyProduct* rack = engine::Runtime::Current().FindObjectOfType<KeyProduct>();
    ENGINE_FAIL_IF(rack == nullptr, "There is no key product on scene");
    rack->CurrentQuantity(rack->maxQuantity);
}

void KeyProduct::RestockAll() {
    for (ProductButton* button : engine::Runtime::Current().FindObjectsOfType<ProductButton>())
        if (button->hasStock) button->CurrentQuantity(button->maxQuantity);
}
#endif

void Washer::Describe(engine::FieldVisitor& visitor) {
    RestockButton::Describe(visitor);
    visitor.Field("canvas", canvas);
    visitor.Field("workClockTemplate", workClockTemplate);
    visitor.Field("delay", delay);
}

void Washer::OnEnabled() {
    CheckDuration(*this, "delay", delay);
    RestockButton::OnEnabled();
}

// The click itself does not lock the washer; the lock comes in OnWorkFinished, when the machine
// starts to run.
void Washer::OnClicked() {
    if (MistakeWhileLocked(*this, blocked)) return;
    OnClickedSFX();
    KTN::GameEventSystem::Events().restockClicked.Invoke(this);
}

void Washer::OnWorkFinished(GameButton* button) {
    if (button != this) return;
    StartTimer();
    SetLocked(*this, blocked, true);
}

void Washer::StartTimer() {
    WorkClock_Gameplay* clock =
        StartLockClock(*this, workClockTemplate, canvas.Get(), delay, [this] { EndTimer(); });
    // Without a clock only the scaling is skipped; the washer is still marked as blocked.
    if (clock != nullptr) {
        // A reference, so the clock's transform changes in place: x and y double, z stays.
        glm::vec3& scale = clock->GetTransform()->localScale;
        scale.x *= kWasherClockScale;
        scale.y *= kWasherClockScale;
    }
    blocked = true;
}

void Washer::EndTimer() {
    // Unlocked before the refill, so whatever the restock sets off finds the washer open.
    SetLocked(*this, blocked, false);
    restock.quantity = kWasherRefill;
    restock.Execute();
    // Only the first button blinks, even if the restock serves several. An empty list or a
    // destroyed button is passed over.
    if (!restock.itemButtons.empty() && engine::IsAlive(restock.itemButtons.front()))
        restock.itemButtons.front()->FlickBlink();
}

#if GAME_DEVELOPMENT
void KeyProduct::Reflect(engine::Reflection<KeyProduct>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("RestockKeys", &KeyProduct::RestockKeys),
                     KTN::CheatCategory::InGame));
    r.Add(
        KTN::Cheat(engine::StaticMethod("RestockAll", &KeyProduct::RestockAll), KTN::CheatCategory::InGame));
}
#endif

void RegisterTypesOfBell(engine::TypeRegistry& registry) {
    registry.Register<Bell>();
    registry.Register<KeyProduct>();
    registry.Register<Washer>();
}
