/*
 * Cooks an item by itself once another button delivers it, then offers the result for a limited or
 * unlimited time. OnCookingItemReady picks the matching process and flies the item over,
 * SelfCooking runs the cooking, ready and decay phases, OnClicked ends them when the player takes
 * the result, and OnWorkFinished executes it. The phases share currentCookingProcess and the flags
 * isCooking, isReady and isDecayed; minigames hold them up through frozen.
 */
#include "stations/SelfCookingItemButton.h"

#include <algorithm>
#include <memory>

#include "app/data/GameParameters.h"
#include "app/effects/MoveTransformWithCMR.h"
#include "characters/Hero.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/WaitForMilliseconds.h"
#include "level/clock/CustomInvoke.h"
#include "level/clock/LevelClock.h"
#include "stations/ButtonTimers.h"
#include "stations/Inventory.h"
#include "stations/Product.h"
#include "stations/TimerPreparaition.h"
#include "stations/WorkStateParam.h"

namespace {
constexpr int kSpoiledSoundDelayMs = 500;

// Matches by product, and the first entry wins when several cook the same one. The result points
// into the vector, so it stays valid only while the vector is not resized.
template <class Process>
Process* FirstFor(std::vector<Process>& processes, const LootObject* cookingItem) {
    if (cookingItem == nullptr) return nullptr;
    for (Process& process : processes)
        if (process.cookingItem.product == cookingItem->product) return &process;
    return nullptr;
}
}  // namespace

void SelfCookingItemButton::CookingProcess::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("cookingItem", cookingItem);
    visitor.Field("overrideTransitionSprite", overrideTransitionSprite);
}

void SelfCookingItemButton::CookingToLoot::Describe(engine::FieldVisitor& visitor) {
    CookingProcess::Describe(visitor);
    visitor.Field("loot", loot);
}

void SelfCookingItemButton::CookingToRestock::Describe(engine::FieldVisitor& visitor) {
    CookingProcess::Describe(visitor);
    visitor.Field("restock", restock);
}

void SelfCookingItemButton::CookingToRestock::SetParentButton(ItemButton* parentButton) {
    restock.parentButton = parentButton;
}

void SelfCookingItemButton::Describe(engine::FieldVisitor& visitor) {
    ItemButtonWithResult::Describe(visitor);
    visitor.Field("CookingSFX", CookingSFX);
    visitor.Field("SpoiledSFX", SpoiledSFX);
    visitor.Field("ReadySFX", ReadySFX);
    visitor.Field("resultType", resultType);
    visitor.Field("cookingToLootItems", cookingToLootItems);
    visitor.Field("cookingToRestockItems", cookingToRestockItems);
    visitor.Field("transitionDuration", transitionDuration);
    visitor.Field("transitionUpFactor", transitionUpFactor);
    visitor.Field("selfCookingDuration", selfCookingDuration);
    visitor.Field("decays", decays);
    visitor.Field("readyDuration", readyDuration);
    visitor.Field("decayDuration", decayDuration);
    visitor.Field("clockPoint", clockPoint);
    visitor.Field("alwaysVisible", alwaysVisible);
    visitor.Field("timerTemplate", timerTemplate);
    visitor.Field("timerCanvas", timerCanvas);
}

engine::SpriteRenderer* SelfCookingItemButton::Picture() const {
    // The button's assigned renderer takes precedence; the one on its own object is the fallback.
    if (engine::SpriteRenderer* renderer = GetSpriteRenderer()) return renderer;
    return GetComponent<engine::SpriteRenderer>();
}

void SelfCookingItemButton::OnCreated() {
    ItemButtonWithResult::OnCreated();
    myAnimator = GetComponent<engine::Animator>();
    // Kept so that decay and ConsumeItem can put the empty button's picture back after cooking has
    // changed it.
    if (const engine::SpriteRenderer* picture = Picture()) initialSprite = picture->sprite.Get();
}

void SelfCookingItemButton::OnEnabled() {
    // No routine state is carried over: an enabled button starts idle and can accept a cooking
    // item.
    isCooking = isDecayed = isReady = false;
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.cookingItemReady.AddListener(
            KTN::Listener::Of(this, &SelfCookingItemButton::OnCookingItemReady));
        events.miniGameStarted.AddListener(KTN::Listener::Of(this, &SelfCookingItemButton::PauseAnimator));
        events.miniGameFinished.AddListener(KTN::Listener::Of(this, &SelfCookingItemButton::ResumeAnimator));
    }
    for (auto [field, value] : {std::pair{"transitionDuration", &transitionDuration},
                                {"selfCookingDuration", &selfCookingDuration},
                                {"readyDuration", &readyDuration},
                                {"decayDuration", &decayDuration}})
        CheckDuration(*this, field, *value);
    // Without stock the one cooked unit must fit under the stock's bound.
    if (!hasStock) maxQuantity = std::max(maxQuantity, 1);
    // A button with stock and an initial quantity of 2 is shown at once; one without stock stays
    // hidden until something is cooked.
    if (!hasStock || initialQuantity <= 0) ShowButton(false);
    ItemButtonWithResult::OnEnabled();
}

void SelfCookingItemButton::OnDisabled() {
    ItemButtonWithResult::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

ServiceResult* SelfCookingItemButton::result() {
    // Null for restock buttons, whose result OnWorkFinished gets from the process itself. A loot
    // button also returns null until its first cooking item is accepted.
    if (resultType != eCookingResult::loot) return nullptr;
    auto* process = dynamic_cast<CookingToLoot*>(currentCookingProcess);
    return process ? &process->loot : nullptr;
}

bool SelfCookingItemButton::IsAvailable() {
    return CurrentQuantity() > 0;
}

SelfCookingItemButton::CookingToLoot* SelfCookingItemButton::CookingToLootForItem(
    const LootObject* cookingItem) {
    return FirstFor(cookingToLootItems, cookingItem);
}

SelfCookingItemButton::CookingToRestock* SelfCookingItemButton::CookinToRestockForItem(
    const LootObject* cookingItem) {
    return FirstFor(cookingToRestockItems, cookingItem);
}

void SelfCookingItemButton::PlayOnStation(KTN::SFX* sound) {
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(sound, parameters->stationAMG);
}

void SelfCookingItemButton::SetAnimatorOn(bool on) {
    if (engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(on);
}

void SelfCookingItemButton::Trigger(const char* name) {
    if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger(name);
}

void SelfCookingItemButton::ShowButton(bool show) {
    // The hitbox follows show in either case; alwaysVisible keeps just the picture from changing,
    // so such a button can be seen but not tapped.
    EnableHitbox(show);
    if (alwaysVisible) return;
    if (engine::SpriteRenderer* picture = Picture()) picture->SetEnabled(show);
}

void SelfCookingItemButton::OnCookingItemReady(LootObject* cookingItem) {
    CookingProcess* process = nullptr;
    if (resultType == eCookingResult::loot)
        process = CookingToLootForItem(cookingItem);
    else
        process = CookinToRestockForItem(cookingItem);
    // The event reaches buttons that cook other things, so an item without a matching entry is
    // ignored without a mistake.
    if (process == nullptr) return;
    // One item at a time: a delivery during cooking, readiness or decay counts as the hero's
    // mistake and leaves the current process untouched.
    if (isCooking || isDecayed || isReady) {
        KTN::GameEventSystem::Events().heroMistake.Invoke(this);
        return;
    }
    PlayOnStation(CookingSFX);
    // The later phases read the process from here, as the routine and the work events do not carry
    // it.
    currentCookingProcess = process;
    ShowButton(false);

    engine::SceneObject* flying = engine::SceneObject::Create("Cooking Item");
    auto* renderer = flying->AddComponent<engine::SpriteRenderer>();
    // The override sprite wins, then the delivered product's own sprite; without either the item
    // flies with no picture.
    renderer->sprite = process->overrideTransitionSprite
                           ? process->overrideTransitionSprite
                           : (engine::IsAlive(cookingItem->product) ? cookingItem->product->sprite : nullptr);
    // The flight starts at the button that cooked the item. If that is gone, it starts and ends at
    // this button.
    const ItemButton* cooker = cookingItem->parentButton;
    const glm::vec3 from =
        engine::IsAlive(cooker) ? cooker->GetTransform()->GetPosition() : GetTransform()->GetPosition();
    // The move outlasts this call, and either object may be destroyed meanwhile. The callback
    // therefore holds references and checks each by itself: the flying item is removed even when
    // the button no longer exists.
    engine::Ref<SelfCookingItemButton> self(this);
    engine::Ref<engine::SceneObject> item(flying);
    MoveTransformWithCMR::MoveTransform(flying->GetTransform(), from, GetTransform()->GetPosition(),
                                        transitionDuration, transitionUpFactor, [self, item] {
                                            if (engine::SceneObject* arrived = item.Get())
                                                engine::Destroy(arrived);
                                            if (SelfCookingItemButton* button = self.Get())
                                                button->StartSelfCooking();
                                        });
}

void SelfCookingItemButton::StartSelfCooking() {
    isCooking = true;
    // Switches on just the picture. The hitbox stays off from ShowButton(false), so the item
    // cannot be tapped before FinishSelfCooking.
    if (engine::SpriteRenderer* picture = Picture()) picture->SetEnabled(true);
    StartRoutine(SelfCooking());
}

engine::Routine SelfCookingItemButton::WaitWhileFrozen() {
    while (frozen) co_await engine::WaitForEndOfFrame{};
}

// With a cooking time of 4000, a ready time of 3000 and a decay time of 2000, the item is ready
// after 4 seconds, can no longer be taken after 7, is gone after 9, and the spoiled sound follows
// half a second later. A minigame still running when a wait ends holds the next phase until it
// finishes. OnClicked stops the routine wherever it stands in the ready phase.
engine::Routine SelfCookingItemButton::SelfCooking() {
    InitTimer(selfCookingDuration, readyDuration, 0);
    if (selfCookingDuration > 0) {
        if (engine::Animator* animator = myAnimator.Get()) {
            animator->SetEnabled(true);
            // Rebind returns the animator to its default state, so remains of the previous round
            // do not affect the new trigger.
            animator->Rebind();
            animator->SetTrigger("cooking");
        }
        // This wait takes seconds, hence the division: 2500 becomes 2.5.
        co_await engine::WaitForSeconds{selfCookingDuration / 1000.0f};
    }
    co_await WaitWhileFrozen();
    FinishSelfCooking();
    // A button that does not decay stays ready until it is tapped, and plays no ready sound.
    if (!decays) co_return;

    PlayOnStation(ReadySFX);
    co_await KTN::WaitForMilliseconds(readyDuration);
    co_await WaitWhileFrozen();
    // Taps are shut off before the flags change; from here on the item is lost.
    EnableHitbox(false);
    isDecayed = true;
    isReady = false;
    co_await KTN::WaitForMilliseconds(decayDuration);
    co_await WaitWhileFrozen();

    if (auto* process = dynamic_cast<CookingToLoot*>(currentCookingProcess);
        process && resultType == eCookingResult::loot) {
        // Set before the event, so listeners can tell which button the decayed loot belongs to.
        // Restock processes raise no decay event.
        process->loot.parentButton = this;
        KTN::GameEventSystem::Events().decay.Invoke(&process->loot);
    }
    if (engine::SpriteRenderer* picture = Picture()) picture->sprite = initialSprite;
    // Cleared before the sound's delay, so the button can accept the next item while the sound is
    // still due.
    isCooking = isDecayed = isReady = false;
    co_await KTN::WaitForMilliseconds(kSpoiledSoundDelayMs);
    PlayOnStation(SpoiledSFX);
}

void SelfCookingItemButton::InitTimer(int duration, int rdyDuration, int dcayDuration) {
    ENGINE_FAIL_IF(timerTemplate == nullptr, "SelfCookingItemButton " + name() + " has no timerTemplate");
    // The timer hangs under the canvas when there is one, otherwise under the button itself.
    engine::Transform* parent = timerCanvas ? timerCanvas->GetTransform() : GetTransform();
    TimerPreparaition* timer = engine::Instantiate(timerTemplate, parent);
    timer->StartTime = LevelClock::levelTime();
    timer->CookingDuration = duration;
    timer->ReadyDuration = rdyDuration;
    timer->DecayDuration = dcayDuration;
    timer->DontDestroyParent = true;
    // Kept so that OnClicked can close the timer early when the item is taken.
    workClock = timer;
}

void SelfCookingItemButton::FinishSelfCooking() {
    // With stock, 2 becomes 3; without stock the quantity is set to 1 whatever it was. It must be
    // above 0 before isReady allows taps, because OnClicked also checks IsAvailable.
    CurrentQuantity(hasStock ? CurrentQuantity() + 1 : 1);
    ShowButton(true);
    isCooking = false;
    isReady = true;
}

void SelfCookingItemButton::OnClicked() {
    // Only a finished item that has not begun to decay can be taken.
    if (isCooking || isDecayed || !isReady || !IsAvailable()) return;
    Inventory* inventory = Inventory::Current();
    // Checked before any click event goes out, so a refused tap leaves the item, its timer and its
    // decay running. Without a current inventory the tap goes through.
    if (inventory != nullptr && inventory->IsFull()) {
        if (Hero* hero = Hero::Instance()) hero->FakeMistake();
        return;
    }
    ItemButtonWithResult::OnClicked();
    KTN::GameEventSystem::Events().selfCookingItemButtonPressed.Invoke(this);
    if (TimerPreparaition* timer = workClock.Get()) timer->ForceClose();
    SetAnimatorOn(false);
    // Blocks a second tap while the hero is on the way.
    EnableHitbox(false);
    // Goes past ShowButton, so the picture disappears even when alwaysVisible is set.
    if (engine::SpriteRenderer* picture = Picture()) picture->SetEnabled(false);
    if (auto* process = dynamic_cast<CookingToLoot*>(currentCookingProcess);
        process && resultType == eCookingResult::loot && inventory != nullptr)
        inventory->ReserveSlot(std::make_shared<ProductReservation>(process->loot.product));
    // Ends the SelfCooking routine; otherwise the item would go on to decay after being taken, and
    // its spoiled sound would play.
    StopAllRoutines();
    isReady = false;
}

GameButton::ParamList SelfCookingItemButton::CreateStateParams() {
    return {std::make_shared<WorkStateParam<SelfCookingItemButton>>(this, workAnimation)};
}

bool SelfCookingItemButton::CanHeroWorkOnButton(Hero* /*hero*/) {
    if (!IsAvailable()) return false;
    // A restock result takes no inventory slot, so a full inventory does not matter.
    if (resultType == eCookingResult::restock) return true;
    auto* process = dynamic_cast<CookingToLoot*>(currentCookingProcess);
    Inventory* inventory = Inventory::Current();
    if (inventory == nullptr) return true;
    // The slot reserved in OnClicked counts here: the hero may collect that product even when the
    // inventory is full.
    if (process && inventory->ContainsReservationFor(process->loot.product)) return true;
    if (!inventory->IsFull()) return true;
    // The event needs a product to name, so without a loot process the refusal is silent.
    if (process) KTN::GameEventSystem::Events().inventoryFull.Invoke(process->loot.product);
    return false;
}

void SelfCookingItemButton::OnWorkFinished(GameButton* button) {
    if (button != this || !IsAvailable()) return;
    if (CookingProcess* process = currentCookingProcess) {
        if (const GameParameters* parameters = GameParameters::Instance())
            KTN::SFXSingletonPlayer::StaticPlay(onWorkFinishedSFX, parameters->stationAMG);
        // Both values go in through the process, so loot and restock results are handled alike,
        // and they are in place before Execute uses the result.
        process->SetParentButton(this);
        process->SetLootOrigin(LootObject::eLootOrigin::productButton);
        if (ServiceResult* given = process->GetResult()) given->Execute();
    }
    Trigger("reset");
    // Comes after the result has been executed; it may reset the picture and trigger "took".
    ConsumeItem();
}

void SelfCookingItemButton::ConsumeItem() {
    // With stock, 3 becomes 2 and the picture stays, since items remain. At 0, as is the case
    // without stock, the initial sprite returns and the animator gets "took".
    CurrentQuantity(hasStock ? CurrentQuantity() - 1 : 0);
    if (IsAvailable()) return;
    if (engine::SpriteRenderer* picture = Picture()) picture->sprite = initialSprite;
    Trigger("took");
}

void SelfCookingItemButton::PauseAnimator(MiniGame* /*mg*/) {
    SetAnimatorOn(false);
    // WaitWhileFrozen polls this flag, so the cooking routine stops between phases while a
    // minigame runs.
    frozen = true;
}

void SelfCookingItemButton::ResumeAnimator(MiniGame* /*mg*/) {
    SetAnimatorOn(true);
    frozen = false;
}

void SelfCookingItemButton::ChangeSpriteToCookingItem() {
    engine::SpriteRenderer* picture = Picture();
    if (picture == nullptr || currentCookingProcess == nullptr) return;
    const Product* product = currentCookingProcess->cookingItem.product;
    // Without a live product the current sprite is kept.
    if (engine::IsAlive(product)) picture->sprite = product->sprite;
}

void SelfCookingItemButton::ChangeSpriteToCookedItem() {
    engine::SpriteRenderer* picture = Picture();
    if (picture == nullptr || currentCookingProcess == nullptr) return;
    // Searches the loot entries by the cooking product, so a restock process changes the picture
    // only if a loot entry cooks the same product.
    const CookingToLoot* entry = CookingToLootForItem(&currentCookingProcess->cookingItem);
    if (entry && engine::IsAlive(entry->loot.product)) picture->sprite = entry->loot.product->sprite;
}

void SelfCookingItemButton::SanityCheck() {
    ItemButtonWithResult::SanityCheck();
    // Reports at check time the same missing template that InitTimer tests for when cooking
    // starts.
    if (timerTemplate == nullptr)
        engine::Debug::LogError("SelfCookingItemButton " + name() + " has no timerTemplate");
}

void RegisterTypesOfSelfCookingItemButton(engine::TypeRegistry& registry) {
    registry.Register<SelfCookingItemButton>();
}
