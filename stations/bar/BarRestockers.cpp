/*
 * Refills bar stock through minigames: a click announces the restocker, finished work launches its
 * game, and the game's end is matched by name and turned into an amount by a table of hearts. The
 * lime board and the vault send that amount out in the restock event, while the juicer adds it to
 * its jugs directly. The vault also blocks itself at the launch; after a win it stays blocked
 * until the money has arrived. The bonuses that choose the table column are shared by all
 * restockers of a kind.
 */
#include "stations/bar/BarRestockers.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "app/data/GameParameters.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/CustomInvoke.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/ResultGame.h"
#include "stations/ProductButton.h"
#include "stations/StartGameWithClient.h"

namespace {

// One record for the run, not one per button: a value written through a static accessor such as
// FruitCutBonus() counts for every restocker of that kind.
struct BarRestockersLocal {
    int fruitCutBonus = 0;
    int upgradeModificator = 0;
    int moneyRestockBonus = 0;
};

constexpr size_t kMaxRows = 64;
constexpr int kDoorOpenMs = 2000;
constexpr int kFlickBlinks = 2;
constexpr int kFlickBlinkMs = 500;

BarRestockersLocal& Local() {
    return engine::RuntimeLocal<BarRestockersLocal>::Get();
}

// Starts the restocker's minigame without time limit or tutorial; the game's name is kept first, since a
// game that cannot start ends inside the launch.
void StartRestockGame(StartGame& game, std::unique_ptr<StartGameWithClient>& launch, std::string& name) {
    // Assigning the new launch destroys the one from the previous round, so a restocker holds one
    // at a time.
    launch = std::make_unique<StartGameWithClient>(&game, nullptr, nullptr);
    name = engine::IsAlive(game.gameTemplate) ? game.gameTemplate->GetName() : std::string();
    launch->Execute(false, false);
}

bool Named(const MiniGame* game, const std::string& name) {
    // An empty name matches nothing; otherwise a restocker that has not launched a game yet, or
    // whose template is gone, would answer for a nameless one.
    return game != nullptr && !name.empty() && game->GetName() == name;
}

// In the fullness tests a button that is gone or switched off counts as full, so it cannot keep a
// restocker working for stock nobody sees.
bool ActiveInHierarchy(const ItemButton* button) {
    return engine::IsAlive(button) && button->GetSceneObject()->ActiveInHierarchy();
}

}  // namespace

void LimeCutRestocker::RestockForHearts::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Hearts", Hearts);
    visitor.Field("RestockAmount", RestockAmount);
    visitor.Field("BonusRestockAmount", BonusRestockAmount);
}

bool LimeCutRestocker::RestockForHearts::Find(const std::vector<RestockForHearts>& table, int hearts,
                                              int bonus, int& amount) {
    // With rows (1, 2, 3) and (2, 4, 6), 2 hearts give 4 without a bonus and 6 with any bonus
    // above 0, since its size does not matter. 3 hearts find no row and leave `amount` untouched.
    for (const RestockForHearts& row : table) {
        if (row.Hearts != hearts) continue;
        amount = bonus > 0 ? row.BonusRestockAmount : row.RestockAmount;
        return true;
    }
    return false;
}

// Juice jug.

void JuiceItemButton::Describe(engine::FieldVisitor& visitor) {
    IngredientButton::Describe(visitor);
    visitor.Field("fullJuiceSprite", fullJuiceSprite);
    visitor.Field("emptyJuiceSprite", emptyJuiceSprite);
    visitor.Field("restockSound", restockSound);
}

void JuiceItemButton::OnEnabled() {
    IngredientButton::OnEnabled();
    HideHint = true;
}

// The button passed in may be another one, whose change must not alter this jug's picture or be
// reported as this jug's stock.
void JuiceItemButton::OnQuantityChange(ItemButton* button) {
    if (button != this) return;
    ChangeState(CurrentQuantity() > 0);
    KTN::GameEventSystem::Events().barStockObjectiveEvent.Invoke(CurrentQuantity());
}

void JuiceItemButton::ChangeState(bool full) {
    if (engine::SpriteRenderer* picture = GetSpriteRenderer())
        picture->sprite = full ? fullJuiceSprite : emptyJuiceSprite;
    if (SimpleInstancedMaterialControl* control = GetMaterialControler()) control->UpdateData();
    // Only the empty state touches the hint here; a refill hides it again in RestockJuice.
    if (!full) HideHint = false;
}

void JuiceItemButton::RestockJuice(int amount) {
    // Adds without looking at maxQuantity: 3 left and 4 won ask for 7. The juicer therefore tests
    // with >=, which also holds for a jug above its maximum.
    CurrentQuantity(CurrentQuantity() + amount);
    FlickBlink();
    HideHint = true;
    KTN::SFXSingletonPlayer::StaticPlay(restockSound, audioMixerGroup);
}

// Lime board.

LimeCutRestocker::LimeCutRestocker() = default;
// Defined here because destroying the unique_ptr needs the complete StartGameWithClient, which the
// header only forward-declares. The same goes for the other two restockers.
LimeCutRestocker::~LimeCutRestocker() = default;

int& LimeCutRestocker::FruitCutBonus() {
    return Local().fruitCutBonus;
}

void LimeCutRestocker::Describe(engine::FieldVisitor& visitor) {
    RestockButton::Describe(visitor);
    visitor.Field("minigame", minigame);
    visitor.Field("objectsToCut", objectsToCut, kMaxRows);
    visitor.Field("restockForHears", restockForHears, kMaxRows);
}

void LimeCutRestocker::OnEnabled() {
    RestockButton::OnEnabled();
    // The event is not addressed to one restocker: each one hears it, and the handler picks out
    // its own game by name.
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of(this, &LimeCutRestocker::OnMinigameFinished), this);
}

// True as well when no listed button is alive and active, in which case a click starts nothing.
bool LimeCutRestocker::CheckRestockIsFull() const {
    return std::all_of(restock.itemButtons.begin(), restock.itemButtons.end(), [](const ItemButton* button) {
        return !ActiveInHierarchy(button) || button->CurrentQuantity() == button->maxQuantity;
    });
}

void LimeCutRestocker::OnClicked() {
    // Drops the amount won last time, so no old refill stays in `restock` while the new round is
    // under way; OnMinigameFinished sets the next one.
    restock.quantity = 0;
    if (CheckRestockIsFull()) return;
    KTN::GameEventSystem::Events().restockClicked.Invoke(this);
    OnClickedSFX();
}

void LimeCutRestocker::OnWorkFinished(GameButton* button) {
    if (button != this) return;
    StartRestockGame(minigame, aGame, minigamePlayed);
}

void LimeCutRestocker::OnMinigameFinished(MiniGame* game) {
    // A round without hearts ends here, with the quantity still 0 from the click and no restock
    // event raised.
    if (!Named(game, minigamePlayed) || game->SucceedEventScore < 1) return;
    int amount = 0;
    if (RestockForHearts::Find(restockForHears, game->SucceedEventScore, FruitCutBonus(), amount)) {
        restock.quantity = amount;
    } else {
        // Hearts without a table row still earn one unit, so a won game is never empty-handed, and
        // the log points to the gap in the table. The juicer gives nothing in the same case.
        restock.quantity = 1;
        engine::Debug::LogError("Wrong succeed amount in the LimeCut");
    }
    // The event carries a pointer to this restocker's own `restock`, so the quantity has to be set
    // before it is raised.
    KTN::GameEventSystem::Events().restock.Invoke(&restock);
    for (ItemButton* target : restock.itemButtons)
        if (engine::IsAlive(target)) target->FlickBlink();
}

// Juicer.

JuiceRestocker::JuiceRestocker() = default;
JuiceRestocker::~JuiceRestocker() = default;

int& JuiceRestocker::UpgradeModificator() {
    return Local().upgradeModificator;
}

void JuiceRestocker::Describe(engine::FieldVisitor& visitor) {
    RestockButton::Describe(visitor);
    visitor.Field("game", game);
    visitor.Field("juices", juices, kMaxRows);
    visitor.Field("restockForHears", restockForHears, kMaxRows);
}

void JuiceRestocker::OnEnabled() {
    RestockButton::OnEnabled();
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of(this, &JuiceRestocker::OnMinigameSuccess), this);
}

void JuiceRestocker::OnClicked() {
    // Fullness is judged by the `juices` list, the same one that is refilled, and not by the
    // buttons in `restock`.
    const bool full = std::all_of(juices.begin(), juices.end(), [](const JuiceItemButton* jug) {
        return !ActiveInHierarchy(jug) || jug->CurrentQuantity() >= jug->maxQuantity;
    });
    if (full) return;
    KTN::GameEventSystem::Events().restockClicked.Invoke(this);
    OnClickedSFX();
}

void JuiceRestocker::OnWorkFinished(GameButton* button) {
    if (button != this) return;
    StartRestockGame(game, aGame, gameName);
}

void JuiceRestocker::OnMinigameSuccess(MiniGame* finished) {
    // The final score decides whether the game was won, but the hearts choose the row; a win whose
    // hearts have no row adds no juice.
    if (!Named(finished, gameName) || finished->FinalScore <= 0) return;
    int amount = 0;
    if (!RestockForHearts::Find(restockForHears, finished->SucceedEventScore, UpgradeModificator(), amount))
        return;
    // Each active jug gets the whole amount, not a share of it: with 4 won and two jugs, both gain
    // 4.
    for (JuiceItemButton* jug : juices)
        if (ActiveInHierarchy(jug)) jug->RestockJuice(amount);
}

// Vault.

VaultRestocker::VaultRestocker() = default;
VaultRestocker::~VaultRestocker() = default;

int& VaultRestocker::MoneyRestockBonus() {
    return Local().moneyRestockBonus;
}

void VaultRestocker::Describe(engine::FieldVisitor& visitor) {
    RestockButton::Describe(visitor);
    visitor.Field("resultGame", resultGame);
    visitor.Field("cash", cash);
    visitor.Field("openDoorSprite", openDoorSprite);
    visitor.Field("closedDoorSprite", closedDoorSprite);
    visitor.Field("renderer", renderer);
    visitor.Field("fillerRedSprite", fillerRedSprite);
    visitor.Field("fillerGreenSprite", fillerGreenSprite);
    visitor.Field("fillGauge", fillGauge);
    visitor.Field("canvas", canvas);
    visitor.Field("dollarSign", dollarSign);
    visitor.Field("dollarRotateTiming", dollarRotateTiming);
    visitor.Field("restockForHears", restockForHears, kMaxRows);
}

void VaultRestocker::OnEnabled() {
    RestockButton::OnEnabled();
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of(this, &VaultRestocker::OnMinigameFinished), this);
}

void VaultRestocker::OnClicked() {
    // Tested before `blocked`, so with full cash the player sees the hero's mistake and the cash
    // blinking even while the vault is blocked.
    if (engine::IsAlive(cash) && cash->CurrentQuantity() == cash->maxQuantity) {
        if (Hero* hero = Hero::Instance()) hero->FakeMistake();
        cash->FlickBlink();
        return;
    }
    if (blocked) {
        ErrorBlink();
        return;
    }
    OnClickedSFX();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.gameButtonClicked.Invoke(this);
    events.restockClicked.Invoke(this);
}

void VaultRestocker::OnWorkFinished(GameButton* button) {
    if (button != this || blocked) return;
    // Must come before the launch: a game that cannot start ends inside it, and if that end is
    // reported, OnMinigameFinished clears the flag. Set afterwards, the flag would block the vault
    // with no game running.
    blocked = true;
    if (engine::Image* gauge = fillGauge.Get()) gauge->sprite = fillerRedSprite;
    StartRestockGame(resultGame, aGame, minigamePlayed);
}

void VaultRestocker::OnMinigameFinished(MiniGame* game) {
    if (Named(game, minigamePlayed) && game->SucceedEventScore >= 1) {
        int amount = 0;
        if (RestockForHearts::Find(restockForHears, game->SucceedEventScore, MoneyRestockBonus(), amount))
            restock.quantity = amount;
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.restock.Invoke(&restock);
        events.vaultNeedsRestock.Invoke();
        // `blocked` stays set after a win, since the money is still to come; OnMoneyIncome lifts
        // it, at once or at the end of the sign's turn.
        return;
    }
    restock.quantity = 0;
    blocked = false;
}

// An automatic restock skips the show and frees the vault at once. Otherwise the door stands open
// for kDoorOpenMs with the canvas hidden, then closes, and the sign turns; with the default 0.5 s
// turn the vault is free about 2.5 s after the money.
void VaultRestocker::OnMoneyIncome(bool autorestock) {
    if (autorestock) {
        blocked = false;
    } else {
        if (engine::SceneObject* shown = canvas.Get()) shown->SetActive(false);
        if (engine::SpriteRenderer* door = renderer.Get()) door->sprite = openDoorSprite;
        KTN::CustomInvoke::Invoke(
            this,
            [this] {
                // The references are fetched again because the renderer or canvas may have gone
                // during the delay.
                if (engine::SpriteRenderer* door = renderer.Get()) door->sprite = closedDoorSprite;
                if (engine::SceneObject* shown = canvas.Get()) shown->SetActive(true);
                RotateSign();
            },
            kDoorOpenMs);
    }
    // Runs immediately in both cases, not after the door has closed.
    if (engine::Image* gauge = fillGauge.Get()) {
        gauge->SetFillAmount(1.0f);
        gauge->sprite = fillerGreenSprite;
    }
}

void VaultRestocker::RotateSign() {
    StartRoutine(TurnSign());
}

engine::Routine VaultRestocker::TurnSign() {
    if (engine::Image* gauge = fillGauge.Get()) gauge->GetSceneObject()->SetActive(false);
    // A zero or negative timing gives 0, so the loop is skipped, nothing is divided by it and the
    // vault is freed without waiting a frame.
    const float duration = std::max(dollarRotateTiming, 0.0f);
    for (float elapsed = 0.0f; elapsed < duration; elapsed += engine::Time::DeltaTime()) {
        // The angle follows elapsed time, not frames: at 0.125 s of a 0.5 s turn the sign stands
        // at 90 degrees.
        if (engine::RectTransform* sign = dollarSign.Get())
            sign->GetTransform()->localRotation =
                glm::angleAxis(glm::radians(360.0f * elapsed / duration), glm::vec3(0.0f, 0.0f, 1.0f));
        co_await engine::WaitForNextFrame{};
    }
    // The loop ends before an angle of 360 is ever set, so the sign is put upright here instead of
    // staying slightly tilted.
    if (engine::RectTransform* sign = dollarSign.Get())
        sign->GetTransform()->localRotation = glm::quat(1, 0, 0, 0);
    // Cleared only after the full turn, just before the green blink that tells the player the
    // vault takes clicks again.
    blocked = false;
    CustomFlick();
    if (engine::Image* gauge = fillGauge.Get()) gauge->GetSceneObject()->SetActive(true);
}

void VaultRestocker::CustomFlick() {
    if (SimpleInstancedMaterialControl* control = GetMaterialControler())
        control->BlinkTint(engine::Color{0.0f, 1.0f, 0.0f, 1.0f}, kFlickBlinks, kFlickBlinkMs);
}

void RegisterTypesOfBarRestockers(engine::TypeRegistry& registry) {
    registry.Register<JuiceItemButton>();
    registry.Register<JuiceRestocker>();
    registry.Register<LimeCutRestocker>();
    registry.Register<VaultRestocker>();
}
