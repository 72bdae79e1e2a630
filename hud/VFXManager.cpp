/*
 * Turns gameplay events into hearts, particles and clocks drawn over the level. OnEnabled
 * subscribes the handlers to the event catalogue and then builds one pool per repeated effect;
 * OnDisabled removes the subscriptions. A handler usually takes a world point, projects it onto
 * one of two canvases, and either spawns from a pool or hands a heart to `flights`, which carries
 * it and raises the arrival event. Pools may be null when their template is unset, so code that
 * spawns checks first. Clocks, upgrade bursts and photos are instantiated one by one instead of
 * pooled.
 */
#include "hud/VFXManager.h"

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "app/effects/MoveTransformWithCMR.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "app/localization/Localization.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/CustomerMood.h"
#include "characters/Hero.h"
#include "characters/PlaneProj.h"
#include "characters/PlaneProjHelper.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/LogCheck.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "framework/AutoDespawnPool.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/FeedbackSimpleText.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/SmcParticleDestination.h"
#include "framework/VFXPosition.h"
#include "framework/WaitForMilliseconds.h"
#include "hud/CustomerMoodUI.h"
#include "hud/ParticleVFX.h"
#include "hud/ScoreBar_UI.h"
#include "hud/SpinningHeart_UI.h"
#include "hud/VFXManagerHearts.h"
#include "hud/VFXManagerTexts.h"
#include "hud/VFXUI.h"
#include "level/LevelScheduler.h"
#include "stations/GameButton.h"
#include "stations/SelfCookingItemButton.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "stations/TimerPreparaition.h"

// Both helpers receive a reference to a manager that is still being constructed. Members declared
// after them, `_hero` and `_scoreBar`, do not exist yet at that moment, so the helpers'
// constructors must not touch those.
VFXManager::VFXManager()
    : flights(std::make_unique<HeartFlights>(*this)), texts(std::make_unique<TextEffects>(*this)) {}
// Defined here and not in the header because the header only forward-declares HeartFlights,
// TextEffects and the pool class, and `unique_ptr` needs the complete types to delete them.
VFXManager::~VFXManager() = default;

// Lists the templates, canvases, icons and settings under their field names. Pools, counters and
// the private references are left out because they are run-time state, filled while the game runs.
void VFXManager::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("genericTextVFXTemplate", genericTextVFXTemplate);
    v.Field("checkoutComboVFXTemplate", checkoutComboVFXTemplate);
    v.Field("serviceChainComboVFXTemplate", serviceChainComboVFXTemplate);
    v.Field("objectiveAdvanceVFXTemplate", objectiveAdvanceVFXTemplate);
    v.Field("messageFeedbackVFXTemplate", messageFeedbackVFXTemplate);
    v.Field("simpleTextVFXTemplate", simpleTextVFXTemplate);
    v.Field("particlesCountForStars", particlesCountForStars, 16);
    v.Field("spinningHeartFeedback", spinningHeartFeedback);
    v.Field("SmcParticle", SmcParticle);
    v.Field("inWorldHeartVFX", inWorldHeartVFX);
    v.Field("overlayVFXCanvas", overlayVFXCanvas);
    v.Field("heartsVFXCanvas", heartsVFXCanvas);
    v.Field("moodDropVFX", moodDropVFX);
    v.Field("moodDropParticles", moodDropParticles);
    v.Field("clickVFX", clickVFX);
    v.Field("minigameClickVFX", minigameClickVFX);
    v.Field("minigameSuccessVFX", minigameSuccessVFX);
    v.Field("confettiVFX", confettiVFX);
    v.Field("photoVFX", photoVFX);
    v.Field("confettiRainVFX", confettiRainVFX);
    v.Field("upgradedVFX", upgradedVFX);
    v.Field("workClock", workClock);
    v.Field("decayClock", decayClock);
    v.Field("minimumTimeForClock", minimumTimeForClock, 0, ContentBounds::kMaxStepMs);
    v.Field("startOfServiceIcon", startOfServiceIcon);
    v.Field("endOfServiceIcon", endOfServiceIcon);
    v.Field("starIcon", starIcon);
    v.Field("VFXEnabled", VFXEnabled);
    v.Field("messageFeedbackVFXAnchor", messageFeedbackVFXAnchor);
}

// Registers the listeners first and builds the pools afterwards, so a handler must cope with a
// pool that is still null. Running this again replaces each pool, since assigning to its
// `unique_ptr` destroys the earlier one.
void VFXManager::OnEnabled() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    {
        // One registering block for every listener, in this order.
        auto context = KTN::GameEventSystem::Context(this);
        // A new listener belongs inside this block, while the context made for `this` is in scope:
        // OnDisabled unregisters by the same `this` and names no event individually.
        events.quickAction.AddListener(KTN::Listener::Of(this, &VFXManager::OnQuickAction));
        events.trashCleanBonus.AddListener(KTN::Listener::Of(this, &VFXManager::OnTrashCleaned));
        events.quickService.AddListener(KTN::Listener::Of(this, &VFXManager::OnQuickService));
        events.quickAssign.AddListener(KTN::Listener::Of(this, &VFXManager::OnQuickAssign));
        events.customerHeartCheckedout.AddListener(
            KTN::Listener::Of(this, &VFXManager::PopCheckoutHeartToScore));
        events.SmcParticleSpawn.AddListener(KTN::Listener::Of(this, &VFXManager::PopSmcParticle));
        events.ConfettiParticleSpawn.AddListener(KTN::Listener::Of(this, &VFXManager::PopConfettiParticles));
        events.ConfettiRainParticleSpawn.AddListener(
            KTN::Listener::Of(this, &VFXManager::PopConfettiRainParticles));
        events.checkoutComboEvent.AddListener(KTN::Listener::Of(this, &VFXManager::OnCheckoutCombo));
        events.serviceChainCombo.AddListener(KTN::Listener::Of(this, &VFXManager::OnServiceChainCombo));
        events.moodIncreased.AddListener(KTN::Listener::Of(this, &VFXManager::OnMoodIncreased));
        events.scoreChanged.AddListener(KTN::Listener::Of(this, &VFXManager::OnScoreChanged));
        events.endOfShift.AddListener(KTN::Listener::Of(this, &VFXManager::OnEndOfService));
        events.startOfShift.AddListener(KTN::Listener::Of(this, &VFXManager::OnStartOfService));
        events.startOfShop.AddListener(KTN::Listener::Of(this, &VFXManager::OnStartOfShop));
        events.customerStartedWork.AddListener(KTN::Listener::Of(this, &VFXManager::OnCustomerWorkStarted));
        // The lambda only drops the event's argument, because StopAllVFX takes none.
        events.miniGameStarted.AddListener(KTN::Listener::Of([this](MiniGame*) { StopAllVFX(); }));
        events.mouseFound.AddListener(KTN::Listener::Of(this, &VFXManager::OnMouseFound));
        events.moleFound.AddListener(KTN::Listener::Of(this, &VFXManager::OnMoleFound));
        events.moodDecreased.AddListener(KTN::Listener::Of(this, &VFXManager::OnMoodDrop));
        // One generic lambda serves three events with different argument types; the wrappers below
        // give each event a concrete signature. The pool is looked up through `this` at the moment
        // of the click, which matters because clickParticlesPool is built only further down in
        // this method.
        auto onClick = [this](auto*) { CreateParticlesOnClick(clickParticlesPool.get()); };
        events.gameButtonClicked.AddListener(KTN::Listener::Of([onClick](GameButton* b) { onClick(b); }));
        events.serviceBalloonClicked.AddListener(KTN::Listener::Of([onClick](Customer* c) { onClick(c); }));
        events.stationBalloonClicked.AddListener(KTN::Listener::Of([onClick](Customer* c) { onClick(c); }));
        events.selfCookingStarted.AddListener(KTN::Listener::Of(this, &VFXManager::OnSelfCookingStarted));
        events.objectiveProgress.AddListener(KTN::Listener::Of(this, &VFXManager::OnObjectiveProgress));
        events.objectiveEnded.AddListener(KTN::Listener::Of(this, &VFXManager::OnObjectiveEnded));
        // Wrapped in a lambda because ShowSimpleText returns the text it made, and a listener has
        // no use for it.
        events.showFeedbackMessage.AddListener(
            KTN::Listener::Of([this](const FeedbackSimpleText& message) { ShowSimpleText(message); }));
        events.miniGameProgress.AddListener(KTN::Listener::Of(
            [this](MiniGame*) { CreateParticlesOnClick(minigameClickParticlesPool.get()); }));
        // Uses the position sent with the event, whereas miniGameProgress above places its
        // particles under the pointer.
        events.miniGameButtonClick.AddListener(KTN::Listener::Of([this](glm::vec3 position) {
            CreateParticlesOnPosition(minigameClickParticlesPool.get(), position);
        }));
        // This event carries a number that the effect ignores; the phone minigame's event is bound
        // directly to the same method.
        events.miniGameSuccess.AddListener(KTN::Listener::Of([this](int) { OnMinigameSuccess(); }));
        events.phoneMiniGameSuccess.AddListener(KTN::Listener::Of(this, &VFXManager::OnMinigameSuccess));
        events.vfx.AddListener(KTN::Listener::Of(this, &VFXManager::CreateParticlesOnTransform));
        events.OnTierLevelReached.AddListener(KTN::Listener::Of(this, &VFXManager::OnTierLevelReached));
    }
    // These two canvases become the parents of the pooled objects. Either may be unset, in which
    // case BuildPool passes a null parent.
    engine::RectTransform* overlay = overlayVFXCanvas.Get();
    engine::RectTransform* hearts = heartsVFXCanvas.Get();
    // The text in each call is used only for the error line when the template is unset, so keep it
    // equal to the field's name.
    clickParticlesPool = BuildPool("clickVFX", clickVFX.Get(), 10, overlay);
    minigameClickParticlesPool = BuildPool("minigameClickVFX", minigameClickVFX.Get(), 3, overlay);
    minigameSuccessParticlesPool = BuildPool("minigameSuccessVFX", minigameSuccessVFX.Get(), 1, overlay);
    confettiParticlesPool = BuildPool("confettiVFX", confettiVFX.Get(), 2, overlay);
    confettiRainParticlesPool = BuildPool("confettiRainVFX", confettiRainVFX.Get(), 2, overlay);
    moodDropPool = BuildPool("moodDropVFX", moodDropVFX.Get(), 3, hearts);
    moodDropParticlesPool = BuildPool("moodDropParticles", moodDropParticles.Get(), 3, hearts);
    inWorldHeartVFXPool = BuildPool("inWorldHeartVFX", inWorldHeartVFX.Get(), 5, hearts);
    spinningHeartsPool = BuildPool("spinningHeartFeedback", spinningHeartFeedback.Get(), 10, hearts);
    smcParticlesPool = BuildPool("SmcParticle", SmcParticle.Get(), 10, overlay);
}

// A missing template costs one effect and not the whole manager: the error is reported, null is
// returned, and the remaining pools are still built. Callers must therefore test the result before
// using it.
std::unique_ptr<KTN::AutoDespawnPool> VFXManager::BuildPool(const char* field,
                                                            KTN::AutoDespawnPoolableComponent* poolTemplate,
                                                            int size, engine::RectTransform* parent) {
    ENGINE_FAIL_IF_V(poolTemplate == nullptr, nullptr, std::string(field) + " is not set in VFX manager");
    auto pool = std::make_unique<KTN::AutoDespawnPool>();
    pool->InitWithSize(size, poolTemplate, parent ? parent->GetTransform() : nullptr);
    return pool;
}

// Shared end of the effects that need nothing but a world position. It accepts a null pool, and it
// also tolerates a Spawn that yields no object, so callers can pass `pool.get()` unchecked.
void VFXManager::SpawnAt(KTN::AutoDespawnPool* pool, glm::vec3 position) {
    if (pool == nullptr) return;
    if (KTN::AutoDespawnPoolableComponent* object = pool->Spawn())
        object->GetTransform()->SetPosition(position);
}

void VFXManager::PopConfettiParticles() {
    SpawnAt(confettiParticlesPool.get(), glm::vec3(0.0f));
}

void VFXManager::PopConfettiRainParticles(glm::vec3 position) {
    SpawnAt(confettiRainParticlesPool.get(), {position.x, position.y, 0.0f});
}

void VFXManager::DeactivateConfettiVFX() {
    if (confettiParticlesPool) confettiParticlesPool->DeactivateAll();
    if (confettiRainParticlesPool) confettiRainParticlesPool->DeactivateAll();
}

void VFXManager::OnFrame() {
    if (engine::Runtime::Current().GetInput().GetKeyDown("C")) PopConfettiParticles();
}

// Only the subscriptions end here. The pools and the objects in them are left as they are.
void VFXManager::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// The event is passed by address and raised when the heart lands, not now, so an event given to
// these methods must stay alive for the whole flight.
void VFXManager::PopCheckoutHeartToScore(Customer* customer) {
    PopHeartFromCustomerToScore(customer, true, &KTN::GameEventSystem::Events().checkoutHeartReachedScore);
}

// The customer is tested here because QuickText comes first; the heart method has its own test.
// The heart flies upright, unlike the checkout heart.
void VFXManager::OnQuickAssign(Customer* customer) {
    if (customer == nullptr) return;
    QuickText(customer, "gamePlay_vfxText_qAssign");
    PopHeartFromCustomerToScore(customer, false,
                                &KTN::GameEventSystem::Events().quickAssignHeartReachedScore);
}

// Milliseconds for one flight. The fallback of 500 keeps flights working when no GameParameters
// instance exists.
int VFXManager::TravelDuration() {
    const GameParameters* parameters = GameParameters::Instance();
    return parameters ? parameters->heartFXTravelDuration : 500;
}

// Without a projection the world x and y are used unchanged and z is dropped, so (3, 2, 5) becomes
// (3, 2). Callers get a usable point in both cases.
glm::vec2 VFXManager::ToCanvas(glm::vec3 world, const engine::RectTransform* canvas) {
    PlaneProj* projection = PlaneProj::Instance();
    return projection ? projection->WorldToRect(world, canvas) : glm::vec2(world.x, world.y);
}

// Accepts a null behaviour as well as one without a character, which lets
// PopHeartFromHeroToCustomer pass `Hero::Instance()` without a test of its own.
glm::vec3 VFXManager::BalloonAnchorOf(CharacterBehaviour* behaviour) {
    Character* character = behaviour ? behaviour->GetCharacter() : nullptr;
    return character ? character->GetBalloonAnchorPosition() : glm::vec3(0.0f);
}

// The customer must not be null; callers test it first. A customer without a mood counts as not
// golden.
bool VFXManager::IsGoldenMood(Customer* customer) {
    CustomerMood* mood = customer->mood.Get();
    return mood && mood->IsGolden();
}

void VFXManager::PopHeartFromCustomerToScore(Customer* customer, bool upsideDown,
                                             KTN::GameEvent<float>* reached) {
    if (customer == nullptr) return;
    glm::vec3 start = BalloonAnchorOf(customer);
    // With a mood display, the heart leaves from the first heart shown there and not from the bare
    // balloon anchor. The offset is added while `start` is still a world position, so the
    // projection to the canvas must come after it.
    if (CustomerMoodUI* moodUI = customer->GetSceneObject()->GetComponent<CustomerMoodUI>())
        start += moodUI->FirstHeartPosition();
    // The customer's multiplier is read when the heart leaves: the customer may be gone when it lands.
    PopHeartFromPositionToScore(IsGoldenMood(customer), ToCanvas(start, overlayVFXCanvas.Get()), upsideDown,
                                reached, customer->HeartPointMultiplier());
}

void VFXManager::PopHeartFromGameButtoToScore(GameButton* button, bool upsideDown,
                                              KTN::GameEvent<float>* reached) {
    if (!engine::IsAlive(button)) return;
    PopHeartFromPositionToScore(false,
                                ToCanvas(button->GetTransform()->GetPosition(), overlayVFXCanvas.Get()),
                                upsideDown, reached, 1.0f);
}

// Customer hearts, button hearts and the series from ShowHeartsAtPos all pass through here.
// `reached` may be null, as in that series, and then the landing raises no event.
void VFXManager::PopHeartFromPositionToScore(bool isGolden, glm::vec2 position, bool upsideDown,
                                             KTN::GameEvent<float>* reached, float heartMultiplier) {
    flights->ToScoreBar(isGolden, position, upsideDown, reached, heartMultiplier);
}

void VFXManager::PopHeartScore(bool isGolden, glm::vec2 from, glm::vec2 to, float upFactor, bool showTrail,
                               KTN::GameEvent<float>* reached, std::function<void()> action,
                               float heartMultiplier) {
    flights->ToPoint(isGolden, from, to, upFactor, showTrail, reached, std::move(action), heartMultiplier);
}

// The event here carries no value, unlike the one in PopHeartScore, so these hearts bring no
// multiplier to their listeners.
void VFXManager::PopHeart(bool isGolden, glm::vec2 from, glm::vec2 to, float upFactor, bool showTrail,
                          KTN::GameEvent<>* reached, std::function<void()> action) {
    flights->Fly(isGolden, from, to, upFactor, showTrail, reached, std::move(action));
}

// The target is a function, so the heart can chase something that moves. It is called throughout
// the flight, and whatever it captures must remain valid until the heart lands.
void VFXManager::PopHeart(bool isGolden, glm::vec2 from, std::function<glm::vec2()> to, float upFactor,
                          bool showTrail, KTN::GameEvent<>* reached, std::function<void()> action) {
    flights->Fly(isGolden, from, std::move(to), upFactor, showTrail, reached, std::move(action));
}

void VFXManager::PopHeartFromStationToCustomer(Station* station, Customer* customer) {
    if (customer == nullptr) return;
    // The customer's own position is the fallback start. It is replaced only when the station is
    // alive and has a nearest character point, so a heart is shown in either case.
    glm::vec3 from = customer->GetTransform()->GetPosition();
    if (engine::IsAlive(station))
        if (AnchorPoint* point = station->GetNearestCharacterPoint(customer)) from = point->WorldPosition();
    flights->ToCustomer(customer, from, heartsVFXCanvas.Get());
}

void VFXManager::PopHeartFromHeroToCustomer(Customer* customer) {
    if (customer == nullptr) return;
    // Without a hero the heart starts from the origin. This flight uses the overlay canvas, while
    // hearts from a station use the hearts canvas.
    flights->ToCustomer(customer, BalloonAnchorOf(Hero::Instance()), overlayVFXCanvas.Get());
}

void VFXManager::OnMoodIncreased(Customer* customer) {
    if (customer == nullptr) return;
    Station* station = customer->currentStation();
    // A station that hides its customers' mood suppresses both the flying heart and the hearts
    // over the customer, so this test must stay ahead of both effects.
    if (engine::IsAlive(station) && engine::IsAlive(station->parameters) &&
        station->parameters->IsHidingCustomersMood)
        return;
    // Stands before the flight, so an unset template means that the flying heart is not shown
    // either.
    ENGINE_FAIL_IF(!inWorldHeartVFX.Get(), "inWorldHeartVFX is not set in VFX manager");
    CustomerMood* mood = customer->mood.Get();
    // The station is the source only when the mood says so and the station is still alive.
    // Everything else, including a customer without a mood, sends the heart from the hero.
    if (mood && mood->MoodChangeSource == CustomerMood::MoodSource::Station && engine::IsAlive(station))
        PopHeartFromStationToCustomer(station, customer);
    else
        PopHeartFromHeroToCustomer(customer);
    // The cast holds because this pool was filled from the InWorldHeartVFX template; a template of
    // another type would break it. InitForCustomer must follow every Spawn, since a pooled object
    // may have served another customer before.
    if (inWorldHeartVFXPool)
        if (auto* hearts = static_cast<InWorldHeartVFX*>(inWorldHeartVFXPool->Spawn()))
            hearts->InitForCustomer(customer);
}

// The start point is projected once, so the whole series leaves from the same canvas point even if
// the view moves meanwhile. With 5 hearts and a delay of 0.35 they leave at about 0, 350, 700,
// 1050 and 1400 ms, and the routine ends after one more wait. A count of zero or less shows
// nothing.
engine::Routine VFXManager::ShowHeartsAtPos(glm::vec3 position, int heartCount, float delay) {
    const glm::vec2 start = ToCanvas(position, heartsVFXCanvas.Get());
    for (int i = 0; i < heartCount; ++i) {
        PopHeartFromPositionToScore(false, start, false, nullptr, 1.0f);
        co_await KTN::WaitForMilliseconds(static_cast<int>(delay * 1000.0f));
    }
}

// Count and spacing come from the game parameters, with 5 hearts and 350 ms as fallbacks. The
// spacing is divided by 1000 because ShowHeartsAtPos expects seconds and turns them back into
// milliseconds.
void VFXManager::PopHeartsFromPos(glm::vec3 position) {
    const GameParameters* parameters = GameParameters::Instance();
    const int count = parameters ? parameters->heartCountWhenMouseFound : 5;
    const int step = parameters ? parameters->oneHeartCheckoutDuration : 350;
    StartRoutine(ShowHeartsAtPos(position, count, static_cast<float>(step) / 1000.0f));
}

// The sound needs the game parameters and is skipped without them; the particle flies regardless.
// Both ends are projected onto the same canvas, so the path stays consistent.
void VFXManager::PopSmcParticle(SmcParticleDestination destination) {
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->SmcScoreGainedSFX, parameters->scoreAMG);
    engine::RectTransform* canvas = overlayVFXCanvas.Get();
    const glm::vec2 from = ToCanvas({destination.From, 0.0f}, canvas);
    const glm::vec2 to = ToCanvas({destination.To, 0.0f}, canvas);
    flights->LikesParticle(from, to);
}

// Without a main camera the raw pointer coordinates serve as the world position. The z that the
// camera returns is kept, whereas CreateParticlesOnPosition forces it to 0.
void VFXManager::CreateParticlesOnClick(KTN::AutoDespawnPool* pool) {
    engine::Camera* camera = PlaneProj::GetMainCamera();
    const glm::vec2 pointer = engine::Runtime::Current().GetInput().PointerPosition();
    SpawnAt(pool, camera ? camera->ScreenToWorldPoint({pointer, 0.0f}) : glm::vec3(pointer, 0.0f));
}

// The sender chooses the pool by text, which must match one of these two names exactly. Renaming a
// pool member does not change the texts, so senders and this comparison have to be changed
// together.
void VFXManager::CreateParticlesOnTransform(VFXPosition position) {
    KTN::AutoDespawnPool* pool =
        position.particle == "minigameClickParticlesPool"     ? minigameClickParticlesPool.get()
        : position.particle == "minigameSuccessParticlesPool" ? minigameSuccessParticlesPool.get()
                                                              : nullptr;
    if (pool && engine::IsAlive(position.target)) SpawnAt(pool, position.target->GetPosition());
}

void VFXManager::OnEventProgress(glm::vec2 position) {
    CreateParticlesOnPosition(minigameClickParticlesPool.get(), {position, 0.0f});
}

void VFXManager::CreateParticlesOnPosition(KTN::AutoDespawnPool* pool, glm::vec3 position) {
    SpawnAt(pool, {position.x, position.y, 0.0f});
}

void VFXManager::OnMinigameSuccess() {
    SpawnAt(minigameSuccessParticlesPool.get(), glm::vec3(0.0f));
}

// Shows two independent effects, and either still appears when the other's pool is missing. The
// drop is placed once at the projected anchor, while the particles are given the customer itself.
void VFXManager::OnMoodDrop(Customer* customer) {
    if (customer == nullptr) return;
    const glm::vec3 anchor = BalloonAnchorOf(customer);
    // SpawnAt is not used here because it sets a world position, and the drop needs an anchored
    // position in canvas coordinates.
    if (moodDropPool)
        if (KTN::AutoDespawnPoolableComponent* drop = moodDropPool->Spawn())
            if (auto* rect = drop->GetSceneObject()->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition(ToCanvas(anchor, heartsVFXCanvas.Get()));
    if (moodDropParticlesPool)
        if (auto* particles = static_cast<InWorldHeartVFX*>(moodDropParticlesPool->Spawn()))
            particles->InitForCustomer(customer);
}

void VFXManager::StopAllVFX() {
    StartRoutine(StopVFXAfterDelay());
}

// The pools are read after the wait, so effects spawned during those 100 ms are returned as well.
// Tap, minigame and mood effects are not in the list and play to their end.
engine::Routine VFXManager::StopVFXAfterDelay() {
    co_await KTN::WaitForMilliseconds(100);
    // Given back without being switched off: a pooled object switched off stays off when handed out again.
    for (KTN::AutoDespawnPool* pool : {spinningHeartsPool.get(), smcParticlesPool.get(),
                                       confettiParticlesPool.get(), confettiRainParticlesPool.get()})
        if (pool) pool->DespawnAll();
}

// Acts at once, without the delay of StopAllVFX, and leaves confetti alone; DeactivateConfettiVFX
// handles that.
void VFXManager::DeactivateGameplayVFX() {
    if (spinningHeartsPool) spinningHeartsPool->DeactivateAll();
    if (smcParticlesPool) smcParticlesPool->DeactivateAll();
}

// Low clears the flag and every other quality sets it, overwriting the described value. Nothing
// already on screen is touched here.
void VFXManager::OnQualitySet(PerformanceQuality quality) {
    VFXEnabled = quality != PerformanceQuality::Low;
}

void VFXManager::OnCustomerWorkStarted(CustomerAndAnimation work) {
    // Work exactly as long as the minimum gets no clock: with the default of 500, a duration of
    // 500 is skipped and 501 is shown.
    if (work.customer == nullptr || work.animation.duration <= minimumTimeForClock) return;
    ENGINE_FAIL_IF(!workClock.Get(), "workClock is not set in VFX manager");
    engine::Canvas* canvas = PlaneProjHelper::AddBalloonCanvas(BalloonAnchorOf(work.customer), true, 0.0f);
    if (canvas == nullptr) return;
    // Each clock has a canvas of its own, named after the customer so that it can be told apart
    // among the scene objects.
    canvas->GetSceneObject()->SetName(work.customer->GetSceneObject()->GetName() + "_ClockCanvas");
    WorkClock_UI* clock = engine::Instantiate(workClock.Get(), canvas->GetTransform());
    if (clock == nullptr) return;
    // Both times are on the level's clock, not real time. Work of 3000 that starts at level time
    // 12000 ends at 15000. StartTime must be set first because EndTime is computed from it.
    clock->StartTime = LevelScheduler::levelTime();
    clock->EndTime = clock->StartTime + work.animation.duration;
}

// The count and the position are recorded before the template is tested, so they change even when
// no burst can be shown.
void VFXManager::PopUpgradedParticles(glm::vec3 position, glm::vec3 scale) {
    ++upgradedParticlesPopped;
    lastUpgradedParticlesPosition = position;
    if (!upgradedVFX.Get()) return;
    engine::SceneObject* burst = engine::Instantiate(upgradedVFX.Get());
    burst->GetTransform()->SetPosition(position);
    // Only a burst with a RectTransform takes the given scale; another one keeps the scale of its
    // template.
    if (auto* rect = burst->GetComponent<engine::RectTransform>()) rect->GetTransform()->localScale = scale;
    engine::Destroy(burst, 1.0f);
}

void VFXManager::PopParticleVFX(engine::SceneObject* particleTemplate, glm::vec2 position, float liveTime) {
    if (!engine::IsAlive(particleTemplate)) return;
    engine::SceneObject* effect = engine::Instantiate(particleTemplate);
    // The world position is set before the parent, and the `true` in SetParent keeps it across the
    // change. Keeping the world pose may alter the local scale, which is why the scale is set to 1
    // only after that.
    effect->GetTransform()->SetPosition({position, 0.0f});
    engine::RectTransform* canvas = overlayVFXCanvas.Get();
    effect->GetTransform()->SetParent(canvas ? canvas->GetTransform() : nullptr, true);
    effect->GetTransform()->localScale = glm::vec3(1.0f);
    engine::Destroy(effect, liveTime);
}

// A missing template is reported before anything is created. The flight lasts as long as a
// heart's, since both take their time from TravelDuration.
void VFXManager::PhotoParticles(glm::vec2 from, glm::vec2 to) {
    ENGINE_FAIL_IF(!photoVFX.Get(), "photoVFX is not set in VFX manager");
    engine::RectTransform* overlay = overlayVFXCanvas.Get();
    const glm::vec2 start = ToCanvas({from, 0.0f}, overlay);
    const glm::vec2 end = ToCanvas({to, 0.0f}, overlay);
    engine::SceneObject* photo = engine::Instantiate(photoVFX.Get());
    engine::RectTransform* hearts = heartsVFXCanvas.Get();
    photo->GetTransform()->SetParent(hearts ? hearts->GetTransform() : nullptr, true);
    photo->GetTransform()->localScale = glm::vec3(1.0f);
    MoveTransformWithCMR::MoveRectTransform(photo->GetComponent<engine::RectTransform>(), start, end,
                                            TravelDuration(), 1.0f, nullptr);
}

// The order of the tests matters: the button must be alive before its fields are read, and the
// count guarantees that First() below has a clock point to return.
void VFXManager::OnSelfCookingStarted(SelfCookingItemButton* button) {
    if (!engine::IsAlive(button) || !button->decays || button->clockPoint.Count() < 1) return;
    ENGINE_FAIL_IF(!decayClock.Get(), "decayClock is not set in VFX manager");
    engine::Canvas* canvas =
        PlaneProjHelper::AddBalloonCanvas(button->clockPoint.First()->WorldPosition(), true, 0.0f);
    if (canvas == nullptr) return;
    canvas->GetSceneObject()->SetName(button->GetSceneObject()->GetName() + "_DecayCanvas");
    DecayClock_UI* clock = engine::Instantiate(decayClock.Get(), canvas->GetTransform());
    if (clock == nullptr) return;
    // The clock keeps a pointer to its button besides the times. Unlike the work clock it gets no
    // end time, but the level time of the start and three separate durations.
    clock->parentButton = button;
    clock->StartTime = LevelScheduler::levelTime();
    // The durations are copied as cooking starts, so a later change to the button's values does
    // not reach these fields.
    clock->CookingDuration = button->selfCookingDuration;
    clock->ReadyDuration = button->readyDuration;
    clock->DecayDuration = button->decayDuration;
}
