/*
 * Runs one cocktail through mixing, ready and spoiled, and handles taps on it in each state.
 * OnCreated schedules both state changes up front and starts the clock display; a tap on a ready
 * drink stops the spoil call and raises the events that lead to OnWorkFinished, where the
 * controller removes it from its slot. Sprite changes go through a cross-fade between two
 * renderers, whose active flags record which one is showing. The flags blocked, clicked and
 * animated keep a drink from being taken early, taken twice or filled twice.
 */
#include "stations/bar/UnfinishedCoctail.h"

#include <algorithm>
#include <glm/common.hpp>

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "app/ui/Pointable.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RuntimeRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/CustomInvoke.h"
#include "level/clock/LevelClock.h"
#include "stations/Inventory.h"
#include "stations/TimerPreparaition.h"

namespace {
constexpr size_t kMaxEntries = 64;
constexpr float kCrossFadeSeconds = 0.3f;
constexpr float kShakerFadeSeconds = 0.2f;
constexpr int kSpoiledShakerMs = 1000;

// Takes a pointer to a member so that callers can name a sound without fetching the parameters
// themselves; with no parameters loaded, nothing plays.
void PlayStation(KTN::SFX* GameParameters::*sound) {
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->*sound, parameters->stationAMG);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* target = object.Get()) target->SetActive(active);
}

void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->color.a = alpha;
}
}  // namespace

void UnfinishedCoctail::UnfinishedCoctailData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("CoctailState", CoctailState);
    visitor.Field("SpriteForState", SpriteForState);
}

void UnfinishedCoctail::DecoVisualizationData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("TypeOfDeco", TypeOfDeco);
    visitor.Field("SceneObjectToEnable", SceneObjectToEnable);
}

void UnfinishedCoctail::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("CurrentState", CurrentState);
    visitor.Field("cookingTime", cookingTime, 0, ContentBounds::kMaxShiftMs);
    visitor.Field("readyTime", readyTime, 0, ContentBounds::kMaxShiftMs);
    visitor.Field("spoiledTime", spoiledTime, 0, ContentBounds::kMaxShiftMs);
    visitor.Field("canvas", canvas);
    visitor.Field("mixingClockTemplate", mixingClockTemplate);
    visitor.Field("spriteRenderer", spriteRenderer);
    visitor.Field("spriteRendererFront", spriteRendererFront);
    visitor.Field("unfinishedCoctailsData", unfinishedCoctailsData, kMaxEntries);
    visitor.Field("mixingShaker", mixingShaker);
    visitor.Field("fillingShaker", fillingShaker);
    visitor.Field("closeMark", closeMark);
    visitor.Field("removingMark", removingMark);
    visitor.Field("fillStage1", fillStage1);
    visitor.Field("fillStage2", fillStage2);
    visitor.Field("animStageDuration", animStageDuration, 0, ContentBounds::kMaxStepMs);
    visitor.Field("cocktailType", cocktailType);
    visitor.Field("decoVisualization", decoVisualization, kMaxEntries);
    visitor.Field("interval", interval);
}

void UnfinishedCoctail::OnCreated() {
    ProductButton::OnCreated();
    CurrentState = State::Mixing;
    blocked = true;
    // The scaled times overwrite the fields, so the clock and both delayed calls below share them;
    // this must stay ahead of them. The casts drop fractions: 5001 at a factor of 0.5 becomes
    // 2500. spoiledTime is not scaled.
    cookingTime = static_cast<int>(CoctailController::BarCocktailPreparationTimeMult() *
                                   static_cast<float>(cookingTime));
    readyTime =
        static_cast<int>(CoctailController::BarCocktailDecayTimeMult() * static_cast<float>(readyTime));
    if (engine::IsAlive(mixingClockTemplate) && canvas) {
        TimerPreparaition* clock = engine::Instantiate(mixingClockTemplate, canvas.Get());
        clock->StartTime = LevelClock::levelTime();
        clock->CookingDuration = cookingTime;
        clock->ReadyDuration = readyTime;
        clock->DecayDuration = spoiledTime;
        workClock = clock;
    }
    // Both delays count from creation, so this one is the sum of all three phases: 5000 cooking,
    // 10000 ready and 3000 spoiled give ready at 5000 and spoiled at 18000. The handle is kept
    // because a tap on a ready drink has to stop this call.
    spoiledRoutine = KTN::CustomInvoke::Invoke(
        this, [this] { ToSpoiledState(); }, spoiledTime + cookingTime + readyTime);
    KTN::CustomInvoke::Invoke(
        this, [this] { ToReadyState(); }, cookingTime);
    EnableHitbox(true);
    // A single-colour drink fills while it is being prepared, so its stages start now. Other
    // drinks get theirs from StartAnim when they become ready.
    if (!CheckSingleColor()) {
        PlayStation(&GameParameters::BarMixCocktailsSFX);
    } else {
        SetActive(fillingShaker, true);
        if (engine::SceneObject* shaker = fillingShaker.Get())
            if (auto* renderer = shaker->GetComponent<engine::SpriteRenderer>())
                engine::Tweens::FadeTo(renderer, 1.0f, kShakerFadeSeconds);
        Animate();
    }
}

void UnfinishedCoctail::OnEnabled() {
    ProductButton::OnEnabled();
    engine::RuntimeRegistry<UnfinishedCoctail>::Join(this);
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.productDestroyedInInventory.AddListener(
        KTN::Listener::Of(this, &UnfinishedCoctail::OnInventoryProductRemoving));
}

void UnfinishedCoctail::OnDisabled() {
    engine::RuntimeRegistry<UnfinishedCoctail>::Leave(this);
    ProductButton::OnDisabled();
}

void UnfinishedCoctail::OnDestroyed() {
    // Slot() gives null once the controller is gone, so teardown in either order works; otherwise
    // the slot is marked as having no glass.
    if (CoctailController::CoctailSlot* slot = Slot()) slot->HaveGlass = false;
    ProductButton::OnDestroyed();
}

void UnfinishedCoctail::SetSlot(CoctailController* owner, int index) {
    controller = owner;
    slotIndex = index;
}

CoctailController::CoctailSlot* UnfinishedCoctail::Slot() const {
    CoctailController* owner = controller.Get();
    return owner ? owner->SlotAt(slotIndex) : nullptr;
}

const engine::Sprite* UnfinishedCoctail::SpoiledSprite() const {
    for (const UnfinishedCoctailData& data : unfinishedCoctailsData)
        if (data.CoctailState == State::Spoiled) return data.SpriteForState;
    return nullptr;
}

bool UnfinishedCoctail::CheckSingleColor() const {
    return cocktailType == CoctailType::SingleColorGlass1 || cocktailType == CoctailType::SingleColorGlass2;
}

// Both delays start from the same moment, hence the factor of two: with a duration of 400 the
// stages appear at 400 and 800. The sprites are read when each call runs, not when it is
// scheduled.
void UnfinishedCoctail::Animate() {
    KTN::CustomInvoke::Invoke(
        this, [this] { SetSpriteCrossFaded(fillStage1); }, animStageDuration);
    KTN::CustomInvoke::Invoke(
        this, [this] { SetSpriteCrossFaded(fillStage2); }, 2 * animStageDuration);
}

void UnfinishedCoctail::ToReadyState() {
    // This has to come before StartAnim, which switches the same object on again for mixed drinks.
    // For single-colour drinks it stays off.
    SetActive(fillingShaker, false);
    CurrentState = State::Ready;
    blocked = false;
    StartAnim();
}

void UnfinishedCoctail::StartAnim() {
    // A tap on a ready drink calls this again after ToReadyState already has; the flag keeps the
    // fill from starting over.
    if (animated) return;
    if (engine::SpriteRenderer* main = spriteRenderer.Get()) main->GetSceneObject()->SetActive(true);
    if (!CheckSingleColor()) {
        SetActive(fillingShaker, true);
        Animate();
    }
    SetActive(mixingShaker, false);
    animated = true;
}

void UnfinishedCoctail::ToSpoiledState() {
    DestroyClock();
    CurrentState = State::Spoiled;
    SetActive(fillingShaker, true);
    SetActive(mixingShaker, false);
    // Only the first Spoiled entry counts. If there is none, the drink keeps its last sprite but
    // is still spoiled.
    for (const UnfinishedCoctailData& data : unfinishedCoctailsData)
        if (data.CoctailState == State::Spoiled) {
            SetSpriteCrossFaded(data.SpriteForState);
            break;
        }
    if (SimpleInstancedMaterialControl* control = GetMaterialControler()) control->UpdateData();
    KTN::CustomInvoke::Invoke(
        this, [this] { SetActive(fillingShaker, false); }, kSpoiledShakerMs);
}

void UnfinishedCoctail::DestroyClock() {
    if (TimerPreparaition* clock = workClock.Get()) engine::Destroy(clock->GetSceneObject());
    // Clearing the reference lets a later call pass as a no-op, for example when the spoil call
    // and a tap both want the clock gone.
    workClock.Reset();
}

// The delay is read now, but controller and slot are looked up again when the call runs, since the
// controller may be gone by then. Without a controller nothing is removed.
void UnfinishedCoctail::RemoveFromSlotLater() {
    const CoctailController* owner = controller.Get();
    KTN::CustomInvoke::Invoke(
        this,
        [this] {
            if (CoctailController* bar = controller.Get()) bar->RemoveCoctail(Slot());
        },
        owner ? owner->CoctailsDestroyDelay : 0);
}

void UnfinishedCoctail::OnClicked() {
    const auto now = static_cast<float>(engine::Time::TimeSinceStart());
    // With an interval of 0.4, taps at 10.0 and 10.3 s discard the drink, while a second tap at
    // 10.5 counts as a new first one. The test stands before the blocked and clicked checks, so a
    // drink can be discarded while mixing or after it was tapped. Zero means that no first tap is
    // pending.
    if (lastClick > 0.0f && now < lastClick + interval) {
        lastClick = 0.0f;
        SetActive(removingMark, true);
        if (Hero* hero = Hero::Instance()) hero->RemoveGreenMark(this);
        PlayStation(&GameParameters::BarDiscardGlassSFX);
        RemoveFromSlotLater();
        return;
    }
    // Recorded even for a tap that is refused below, so that the next quick tap can still discard.
    lastClick = now;
    if (blocked) {
        ErrorBlink();
        if (Hero* hero = Hero::Instance()) hero->FakeMistake();
        PlayStation(&GameParameters::BarClickPreparedCocktailSFX);
        return;
    }
    // Set by the first accepted tap and cleared by OnInventoryProductRemoving, so repeated taps do
    // not raise the events again in between.
    if (clicked) return;
    clicked = true;
    OnClickedSFX();
    if (Inventory* inventory = Inventory::Current()) inventory->CancelAllReservations();
    if (CurrentState == State::Spoiled) {
        SetActive(closeMark, true);
        RemoveFromSlotLater();
        return;
    }
    if (CurrentState != State::Ready) return;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.cocktailCreated.Invoke(cocktailType);
    events.cocktailCreatedAchievement.Invoke();
    events.productClicked.Invoke(this);
    DestroyClock();
    // Without this the drink could still spoil after it was tapped, since the call was scheduled
    // at creation.
    spoiledRoutine.Stop();
    StartAnim();
    BlockedGreenMark = true;
}

void UnfinishedCoctail::OnWorkFinished(GameButton* button) {
    if (button != this) return;
    if (CoctailController* bar = controller.Get()) bar->RemoveCoctail(Slot());
    ProductButton::OnWorkFinished(button);
}

// The slot argument is not looked at: the notification simply makes the drink tappable again.
void UnfinishedCoctail::OnInventoryProductRemoving(InventorySlot* /*slot*/) {
    clicked = false;
    EnableHitbox(true);
}

void UnfinishedCoctail::SetSprite(engine::Sprite* sprite, DecoButtonType decoType) {
    // A spoiled drink keeps its spoiled picture. For the others the sprite is set before the
    // search, so a decoration without an entry still changes the picture and only its extra object
    // is reported as absent.
    if (CurrentState == State::Spoiled || !spriteRenderer) return;
    spriteRenderer->sprite = sprite;
    for (const DecoVisualizationData& data : decoVisualization)
        if (data.TypeOfDeco == decoType) {
            SetActive(data.SceneObjectToEnable, true);
            return;
        }
    engine::Debug::LogError("UnfinishedCoctail " + name() +
                            ": decoVisualization has no entry for the decoration " +
                            std::to_string(static_cast<int>(decoType)));
}

// Two renderers take turns: the active flag of the main one tells which is showing, and the other
// receives the new sprite. With only the main renderer present, the sprite is swapped at once
// without a fade.
void UnfinishedCoctail::SetSpriteCrossFaded(engine::Sprite* sprite) {
    engine::SpriteRenderer* main = spriteRenderer.Get();
    engine::SpriteRenderer* front = spriteRendererFront.Get();
    if (main == nullptr || front == nullptr) {
        if (main) main->sprite = sprite;
        return;
    }
    const bool mainOut = main->GetSceneObject()->ActiveSelf();
    engine::SpriteRenderer* outgoing = mainOut ? main : front;
    engine::SpriteRenderer* incoming = mainOut ? front : main;
    incoming->sprite = sprite;
    incoming->GetSceneObject()->SetActive(true);
    // Alpha goes to zero before the routine starts, because the fade waits a frame before its
    // first step and the new sprite would otherwise flash at its old alpha.
    SetAlpha(incoming, 0.0f);
    StartRoutine(CrossFade(outgoing, incoming));
}

// The references are passed by value so that they live in the coroutine across frames, and each
// step looks the renderers up again in case one was destroyed.
engine::Routine UnfinishedCoctail::CrossFade(engine::Ref<engine::SpriteRenderer> outgoing,
                                             engine::Ref<engine::SpriteRenderer> incoming) {
    float progress = 0.0f;
    while (progress < 1.0f) {
        co_await engine::WaitForNextFrame{};
        // A frame of 0.03 s adds 0.1, so the fade takes about ten such frames; min stops a long
        // frame from overshooting. Smoothstep turns a progress of 0.25 into an alpha of about
        // 0.16.
        progress = std::min(1.0f, progress + engine::Time::DeltaTime() / kCrossFadeSeconds);
        const float a = glm::smoothstep(0.0f, 1.0f, progress);
        SetAlpha(outgoing.Get(), 1.0f - a);
        SetAlpha(incoming.Get(), a);
    }
    SetAlpha(outgoing.Get(), 0.0f);
    SetAlpha(incoming.Get(), 1.0f);
    // Switching the old renderer off is what lets the next SetSpriteCrossFaded pick the right
    // direction.
    if (engine::SpriteRenderer* out = outgoing.Get()) out->GetSceneObject()->SetActive(false);
}

void RegisterTypesOfUnfinishedCoctail(engine::TypeRegistry& registry) {
    registry.Register<UnfinishedCoctail>();
}
