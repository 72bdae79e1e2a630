/*
 * Runs the hero as a queue of state parameters that feeds a state machine. Click listeners turn a
 * click into queue entries, typically a walk followed by the work at its end. Tick starts the
 * front entry once the current state can be interrupted, and OnActionFinished removes it and
 * starts the next. Nothing runs before Init has built the machine. Beside the queue,
 * greenManeksList holds the check marks of clicked buttons, and the inventory lives from
 * OnLevelLoaded to OnClearLevel.
 */
#include "characters/Hero.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/HeroCheckoutState.h"
#include "characters/HeroMoveToState.h"
#include "characters/HeroSimpleGameState.h"
#include "characters/IdleState.h"
#include "characters/MistakeState.h"
#include "characters/NavmeshPoint.h"
#include "characters/ParamForState.h"
#include "characters/PlaneProj.h"
#include "characters/WorkState.h"
#include "characters/Zozuzer.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/MethodBinding.h"
#include "engine/NavMesh.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/SimpleClipPlayer.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/debug/CheatFunction.h"
#include "level/clock/LevelClock.h"
#include "level/clock/LevelHost.h"
#include "stations/CheckoutStation.h"
#include "stations/CleanTableStation.h"
#include "stations/CookerButton.h"
#include "stations/IngredientButton.h"
#include "stations/Inventory.h"
#include "stations/ItemButton.h"
#include "stations/ProductButton.h"
#include "stations/RestockButton.h"
#include "stations/SelfCookingItemButton.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "story/cinematics/CineMoveToState.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

namespace {
// What would otherwise be static members, held per runtime through RuntimeLocal. The bonus starts
// at 1 because Speed multiplies by it.
struct HeroClassState {
    engine::Ref<Hero> instance;
    float speedBonus = 1.0f;
};
HeroClassState& HeroClass() {
    return engine::RuntimeLocal<HeroClassState>::Get();
}
// The states the wings above add, kept for the whole process like the registry they register with.
std::vector<Hero::StateMaker>& AddedStates() {
    // A static inside the function is built on first use, so AddState also works while other
    // files' globals are still being initialised.
    static std::vector<Hero::StateMaker> makers;
    return makers;
}
}  // namespace

// Null while the runtime has no class state or its reference is empty, so callers must test the
// result.
Hero* Hero::Instance() {
    const HeroClassState* state = engine::RuntimeLocal<HeroClassState>::TryGet();
    return state ? state->instance.Get() : nullptr;
}

float& Hero::speedBonus() {
    return HeroClass().speedBonus;
}

// Adding the same function twice has no effect. Init reads the list when it builds the machine, so
// a state added later does not reach a machine that already exists.
void Hero::AddState(StateMaker make) {
    std::vector<StateMaker>& makers = AddedStates();
    if (std::find(makers.begin(), makers.end(), make) == makers.end()) makers.push_back(make);
}

Hero::Hero() = default;
Hero::~Hero() = default;

void Hero::Describe(engine::FieldVisitor& visitor) {
    CharacterBehaviour::Describe(visitor);
    visitor.Field("Buzy", Buzy);
    visitor.Field("cineSpeed", cineSpeed);
}

void Hero::OnCreated() {
    CharacterBehaviour::OnCreated();
    HeroClassState& state = HeroClass();
    // The first hero keeps the place; another one created meanwhile does not replace it.
    if (!state.instance) state.instance = this;
    aCustomerIsSelected = false;
    serviceChainCombo = 0;
}

bool Hero::LevelPaused() {
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    return loader != nullptr && loader->Pause;
}

void Hero::OnEnabled() {
    {
        // The inner scope closes this context before the base class's OnEnabled runs.
        auto block = KTN::GameEventSystem::Context(this);
        auto& events = KTN::GameEventSystem::Events();
        using KTN::Listener;
        events.heroMistake.AddListener(Listener::Of(this, &Hero::OnHeroMistake));
        events.heroStartsMoving.AddListener(Listener::Of(this, &Hero::OnHeroStartsMoving));
        events.heroArrivedAtDestination.AddListener(Listener::Of(this, &Hero::OnHeroArrivedAtDestination));
        events.workStarting.AddListener(Listener::Of(this, &Hero::OnWorkStarting));
        events.workFinished.AddListener(Listener::Of(this, &Hero::OnWorkFinished));
        events.ingredientClicked.AddListener(Listener::Of(this, &Hero::OnItemClick<IngredientButton>));
        events.productClicked.AddListener(Listener::Of(this, &Hero::OnItemClick<ProductButton>));
        events.restockClicked.AddListener(Listener::Of(this, &Hero::OnRestockClick));
        events.cookerClicked.AddListener(Listener::Of(this, &Hero::OnItemClick<CookerButton>));
        events.selfCookingItemButtonPressed.AddListener(
            Listener::Of(this, &Hero::OnItemClick<SelfCookingItemButton>));
        events.loot.AddListener(Listener::Of(this, &Hero::OnLootObject));
        events.stationClicked.AddListener(Listener::Of(this, &Hero::OnStationClickReceived));
        events.serviceBalloonClicked.AddListener(Listener::Of(this, &Hero::OnServiceBalloonClicked));
        events.objectiveClicked.AddListener(Listener::Of(this, &Hero::OnObjectiveClicked));
        events.levelReady.AddListener(Listener::Of(this, &Hero::ReplaceOnNavMesh));
        events.levelLoaded.AddListener(Listener::Of(this, &Hero::OnLevelLoaded));
        events.onClearLevel.AddListener(Listener::Of(this, &Hero::OnClearLevel));
        events.introFinished.AddListener(Listener::Of(this, &Hero::SetHeroStartPosition));
    }
    CharacterBehaviour::OnEnabled();
}

// During a cinematic pause neither the base class nor the listeners are touched, so the hero keeps
// its registrations through the pause.
void Hero::OnDisabled() {
    if (LevelPaused()) return;
    CharacterBehaviour::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Builds the machine with IdleState as its first state. Each state the queue can ask for has to be
// added here or through AddState.
engine::Routine Hero::Init() {
    _machine = std::make_unique<Machine>(this, std::make_shared<IdleState>());
    _machine->addState(std::make_shared<HeroMoveToState>());
    _machine->addState(std::make_shared<CineMoveToState>());
    _machine->addState(std::make_shared<MistakeState>());
    _machine->addState(std::make_shared<WorkState<ProductButton>>());
    _machine->addState(std::make_shared<WorkState<IngredientButton>>());
    _machine->addState(std::make_shared<WorkState<Station>>());
    _machine->addState(std::make_shared<HeroRestockState>());
    _machine->addState(std::make_shared<WorkState<CookerButton>>());
    _machine->addState(std::make_shared<WorkState<SelfCookingItemButton>>());
    _machine->addState(std::make_shared<HeroCheckoutState>());
    _machine->addState(std::make_shared<HeroSimpleGameState>());
    for (const StateMaker make : AddedStates()) _machine->addState(make());
    // Entries queued before the machine was ready are dropped.
    _stateQueue.clear();
    co_await engine::WaitForNextFrame();
}

void Hero::Tick() {
    if (!_machine) return;
    // A pause stops only the update; the queue is still looked at below.
    if (!LevelPaused()) _machine->update(LevelClock::floatLevelDeltaTime());
    // Tested again because update runs state code, which may have removed the machine.
    if (!_machine) return;
    auto* current = _machine->currentState();
    // The front entry is started but stays in the queue while it runs. OnActionFinished,
    // OnHeroMistake and StopCurrentState are the ones that pop it.
    if (!_stateQueue.empty() && current != nullptr && current->IsInteruptible())
        _machine->changeState(_stateQueue.front());
}

// With a walk and a work queued, the first call pops the walk and starts the work; the second
// finds the queue empty and returns to IdleState.
void Hero::OnActionFinished() {
    if (!_stateQueue.empty()) _stateQueue.pop_front();
    if (!_machine) return;
    if (!_stateQueue.empty())
        _machine->changeState(_stateQueue.front());
    else
        _machine->changeState<IdleState>();
}

// A cinematic speed replaces the normal one and ignores the bonus. With speed 3 and bonus 1.5 the
// hero moves at 4.5, but at 2 while a cinematic plays with cineSpeed 2. A cineSpeed of 0 leaves
// the normal speed in force.
float Hero::Speed() {
    if (LevelHost::Installed().RunningShift().cinePlaying && cineSpeed > 0.0f) return cineSpeed;
    return speed * speedBonus();
}

// A speed of zero or less keeps the cineSpeed set before.
void Hero::CinematicMoveTo(glm::vec3 position, float newSpeed) {
    if (newSpeed > 0.0f) cineSpeed = newSpeed;
    EnqueueStateParam(std::make_shared<CineMoveToParam>(position, NavmeshPoint::SpaceParam::WorldSpace));
}

// The order of the cases matters: luggage orders, table cleaning and checkout are settled before
// the general rules for stations, which would treat them differently.
void Hero::OnStationClickReceived(Station* theStation) {
    if (Buzy || theStation == nullptr) return;
    // The first click after a customer was selected only ends the selection.
    if (aCustomerIsSelected) {
        aCustomerIsSelected = false;
        return;
    }
    Customer* occupant = theStation->GetOccupant();
    const CustomerParameters::Order* order = occupant ? occupant->currentOrder() : nullptr;
    // Luggage is the porter's work, so the hero does not walk there. The click is ignored while
    // the porter is free or absent and counts as a mistake while he is busy.
    if (order != nullptr && dynamic_cast<LuggageTreatment*>(order->service)) {
        const Zozuzer* porter = Zozuzer::Instance();
        if (porter == nullptr || !porter->Busy()) return;
        if (_machine) _machine->changeState<IdleState>();
        occupant->DisplayMistake();
        // The event also comes back to OnHeroMistake, which moves this hero on to MistakeState and
        // cancels the reservations.
        KTN::GameEventSystem::Events().heroMistake.Invoke(static_cast<GameButton*>(theStation));
        return;
    }
    CreateGreenMarkForCustomer(occupant);
    if (dynamic_cast<CleanTableStation*>(theStation)) {
        EnqueueCharacterDestination(theStation);
        return;
    }
    // The checkout needs no customer at the station: the walk is followed by the checkout work in
    // any case.
    if (dynamic_cast<CheckoutStation*>(theStation)) {
        EnqueueCharacterDestination(theStation);
        theStation->Highlight();
        EnqueueStateParam(std::make_shared<HeroCheckoutParam>());
        return;
    }
    // An empty station passes the last test, so the hero may walk there ahead of a customer.
    if (theStation->heroPoints.Count() == 0 || !theStation->AccessibleByHero() ||
        (occupant != nullptr && !occupant->RequiresHero()))
        return;
    EnqueueCharacterDestination(theStation);
    // Without an occupant, the customer holding the reservation is served. With neither, only the
    // walk remains queued.
    Customer* served = occupant ? occupant : theStation->GetCustomerReservation();
    if (served == nullptr) return;
    theStation->Highlight();
    ParamPtr param = theStation->CreateStateParam(served);
    if (!param) return;
    // The same work queued just before this walk: the walk alone is enough.
    if (_stateQueue.size() >= 2) {
        // The walk queued above is now the last entry, so size - 2 is the entry that was last
        // before this click. Equals catches a separate parameter object that describes the same
        // work.
        const ParamPtr& before = _stateQueue[_stateQueue.size() - 2];
        const auto* work = dynamic_cast<const StationWorkStateParam*>(param.get());
        if (before == param || (work != nullptr && work->Equals(before.get()))) return;
    }
    EnqueueStateParam(std::move(param));
}

// The walk must be queued before the work, since entries run from the front. Clicks are dropped
// while Buzy is set.
void Hero::OnItemClickReceived(ItemButton* theItemButton) {
    if (Buzy || theItemButton == nullptr) return;
    ENGINE_FAIL_IF(
        theItemButton->heroPoints.Count() == 0,
        "You are trying to move to " + theItemButton->name() + " but it has no hero forwardAnchor");
    EnqueueCharacterDestination(theItemButton);
    theItemButton->Highlight();
    EnqueueStateParams(theItemButton->CreateStateParams());
    CreateGreenMarkForGameButton(theItemButton);
}

// A button whose mark is still listed is already waiting its turn, so a repeated click is dropped
// instead of queueing the work twice.
void Hero::OnItemClickReceivedSingleMark(ItemButton* theItemButton) {
    if (Buzy) return;
    for (const GreenCheckMarkData& mark : greenManeksList)
        if (mark.Button.Get() == theItemButton) return;
    OnItemClickReceived(theItemButton);
}

void Hero::OnRestockClick(RestockButton* button) {
    OnItemClickReceivedSingleMark(button);
}

// An objective without a button in the running level is ignored. Unlike an item click, this
// neither highlights the button nor marks it.
void Hero::OnObjectiveClicked(BaseObjective* objective) {
    GameButton* button = LevelHost::Installed().ObjectiveButton(objective);
    if (Buzy || button == nullptr) return;
    EnqueueCharacterDestination(button);
    EnqueueStateParams(button->CreateStateParams());
}

// A balloon click counts as a click on the customer's station and follows the same rules.
void Hero::OnServiceBalloonClicked(Customer* theCustomer) {
    if (Buzy || theCustomer == nullptr || theCustomer->currentStation() == nullptr) return;
    OnStationClickReceived(theCustomer->currentStation());
    CreateGreenMarkForCustomer(theCustomer);
}

void Hero::OnLootObject(LootObject* /*loot*/) {
    serviceChainCombo = 0;
}

// Only the front entry is dropped, being the one in progress. Reservations and marks, in contrast,
// are all cleared, and the combo starts over.
void Hero::OnHeroMistake(GameButton* /*button*/) {
    if (!_stateQueue.empty()) _stateQueue.pop_front();
    serviceChainCombo = 0;
    if (_machine) _machine->changeState<MistakeState>();
    if (_inventory) _inventory->CancelAllReservations();
    RemoveAllGreenMarks();
}

// Shows the mistake animation without its consequences: no heroMistake event, and combo, marks and
// reservations stay. A hero with queued work is not disturbed.
void Hero::FakeMistake() {
    if (!_stateQueue.empty()) return;
    SetLookAt(GetTransform()->GetPosition() + glm::vec3(0.0f, 0.0f, -1.0f), false);
    if (Character* character = GetCharacter()) character->AnimatorSetTrigger("mistake");
}

// Changes state at once, without asking whether the current one can be interrupted. Entries behind
// the front stay queued, and Tick takes them up next.
void Hero::StopCurrentState() {
    if (!_stateQueue.empty()) _stateQueue.pop_front();
    if (_machine) _machine->changeState<IdleState>();
}

// Gentler than StopCurrentState: idling is queued as an entry, so a state that cannot be
// interrupted still runs to its end. The rest of the queue is lost.
void Hero::ToIdleState() {
    _stateQueue.clear();
    EnqueueStateParam(std::make_shared<ParamForState<IdleState>>());
    if (Character* character = GetCharacter()) {
        engine::Animator* animator = character->GetAnimator();
        // A clip played directly on the animator would otherwise go on after the change to idle.
        if (auto* player = animator ? animator->GetComponent<engine::SimpleClipPlayer>() : nullptr)
            player->Stop();
    }
    SetLookAtCamera();
}

// The first service sets the count to 1 without an event; the second raises serviceChainCombo with
// 2. Loot and mistakes set the count back to 0.
void Hero::IncreaseServiceChainCombo() {
    ++serviceChainCombo;
    if (serviceChainCombo > 1) KTN::GameEventSystem::Events().serviceChainCombo.Invoke(serviceChainCombo);
}

// Queues the walk alone, without work at its end and without a test of Buzy.
void Hero::MoveHeroToGameButton(GameButton* button) {
    EnqueueCharacterDestination(button);
}

void Hero::OnHeroStartsMoving(ICharacterDestination* destination) {
    // Cleared at departure, so the hero belongs to no station while walking.
    currentStation(nullptr);
    // Walks to a plain navmesh point or to an ingredient keep unfinished compounds; other
    // destinations cancel them.
    if (dynamic_cast<NavmeshPoint*>(destination) || dynamic_cast<IngredientButton*>(destination)) return;
    KTN::GameEventSystem::Events().allCompoundsCancelled.Invoke();
}

// A destination that is not a station leaves currentStation null. A station loses its mark here on
// arrival, while other buttons keep theirs until OnWorkFinished.
void Hero::OnHeroArrivedAtDestination(ICharacterDestination* destination) {
    auto* button = dynamic_cast<GameButton*>(destination);
    if (button) button->StopHighlight();
    auto* station = dynamic_cast<Station*>(destination);
    currentStation(station);
    if (station) RemoveGreenMark(station);
}

void Hero::OnWorkStarting(GameButton* /*button*/) {
    if (Character* character = GetCharacter()) character->work(true);
}

// Takes away one mark for each finished work, so a button clicked several times keeps the marks of
// the work still to come.
void Hero::OnWorkFinished(GameButton* button) {
    if (Character* character = GetCharacter()) character->work(false);
    RemoveGreenMark(button);
}

// Marks enter greenManeksList only here, together with their button, which is the key for removing
// them. Without a template or a parent nothing is created or listed.
engine::SceneObject* Hero::AddMark(engine::Transform* parent, GameButton* button) {
    const GameParameters* parameters = GameParameters::Instance();
    engine::SceneObject* markTemplate = parameters ? parameters->GreenCheckmarkTemplate : nullptr;
    if (markTemplate == nullptr || parent == nullptr) return nullptr;
    engine::SceneObject* mark = engine::Instantiate(markTemplate, parent);
    greenManeksList.push_back({button, mark});
    return mark;
}

void Hero::PlaceMark(engine::Transform* parent, glm::vec3 position, GameButton* button) {
    if (engine::SceneObject* mark = AddMark(parent, button)) mark->GetTransform()->SetPosition(position);
}

void Hero::CreateGreenMarkForGameButton(GameButton* button) {
    if (!greenMarkEnabled || button == nullptr || button->BlockedGreenMark) return;
    int already = 0;
    for (const GreenCheckMarkData& mark : greenManeksList)
        if (mark.Button.Get() == button) ++already;
    engine::SceneObject* mark = AddMark(button->GetTransform(), button);
    if (mark == nullptr) return;
    // Marks of the same button stack downward, only the first one shown.
    glm::vec3& local = mark->GetTransform()->localPosition;
    // The first mark has already = 0 and stays in place. A third one has already = 2, sits 0.30
    // lower and is hidden below.
    local = {local.x, local.y - 0.15f * static_cast<float>(already), 0.0f};
    if (already > 0) mark->SetActive(false);
}

void Hero::CreateGreenMarkForCustomer(Customer* customer) {
    if (!greenMarkEnabled || customer == nullptr || customer->currentStation() == nullptr) return;
    Station* station = customer->currentStation();
    const glm::vec3 at = customer->GetTransform()->GetPosition();
    // Placed 1.3 above the customer but at the station's depth, and listed under the station, so
    // that OnHeroArrivedAtDestination finds it.
    PlaceMark(station->GetTransform(), {at.x, at.y + 1.3f, station->GetTransform()->GetPosition().z},
              station);
}

// Uses the transform both as parent and as place, with world z set to 0.
void Hero::CreateGreenMark(engine::Transform* tr, GameButton* button) {
    if (tr == nullptr) return;
    const glm::vec3 at = tr->GetPosition();
    PlaceMark(tr, {at.x, at.y, 0.0f}, button);
}

// Here depth comes from the customer instead of the station: a customer at (2, 0, 5) gets the mark
// at (2, 1.3, 4).
void Hero::CreateGreenMark(Customer* customer) {
    if (customer == nullptr || customer->currentStation() == nullptr) return;
    const glm::vec3 at = customer->GetTransform()->GetPosition();
    PlaceMark(customer->currentStation()->GetTransform(), {at.x, at.y + 1.3f, at.z - 1.0f},
              customer->currentStation());
}

void Hero::CreateGreenMark(engine::Transform* parent, glm::vec3 pos, GameButton* button) {
    PlaceMark(parent, pos, button);
}

// Removes only the first mark listed for the button, which is its oldest. The erase invalidates
// the iterator, so the loop has to end there.
void Hero::RemoveGreenMark(GameButton* button) {
    if (!greenMarkEnabled) return;
    for (auto it = greenManeksList.begin(); it != greenManeksList.end(); ++it) {
        if (it->Button.Get() != button) continue;
        if (engine::SceneObject* mark = it->GreenCheckMarks.Get()) engine::Destroy(mark);
        greenManeksList.erase(it);
        return;
    }
}

void Hero::RemoveAllGreenMarks() {
    if (!greenMarkEnabled) return;
    // The objects are destroyed before the list is cleared, because it holds the references to
    // them.
    for (const GreenCheckMarkData& mark : greenManeksList)
        if (engine::SceneObject* object = mark.GreenCheckMarks.Get()) engine::Destroy(object);
    greenManeksList.clear();
}

void Hero::OnLevelLoaded(LevelComposition* composition) {
    const LevelHost& level = LevelHost::Installed();
    LevelBalancing* balancing = level.BalancingOf(composition);
    const GameParameters* parameters = GameParameters::Instance();
    const int override = parameters ? parameters->OverrideTraySize : 0;
    // A non-zero override wins: 6 gives a tray of 6 whatever the level says. With override 0 the
    // level's traySize counts, and without balancing the tray has size 0.
    const int traySize = override != 0 ? override : (balancing ? balancing->traySize : 0);
    // The assignment below destroys the old inventory, so it has to give up its events first.
    if (_inventory) _inventory->UnregisterEvents();
    _inventory = std::make_unique<::Inventory>(traySize);
    _inventory->RegisterEvents();
    Location* location = balancing ? balancing->location() : nullptr;
    if (location != nullptr && level.DisplayNameOf(location) == "ZEV_MVP_Bar") greenMarkEnabled = true;
}

// Keeps the hero where he stands if the navmesh lies within 0.1 of his projected position,
// snapping him onto it. Otherwise he goes to the checkout's first hero point and faces down the y
// axis. The level argument is not used, which is why ReplaceHeroOnNavMesh can pass null.
void Hero::ReplaceOnNavMesh(LevelComposition* /*level*/) {
    const PlaneProj* projection = PlaneProj::Instance();
    if (projection == nullptr) return;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(projection->WorldToNavmesh(GetTransform()->GetPosition()), hit,
                                        0.1f)) {
        GetTransform()->SetPosition(projection->NavmeshToWorld(hit.position));
        return;
    }
    const CheckoutStation* checkout = CheckoutStation::Instance();
    const AnchorPoint* point = checkout ? checkout->heroPoints.First() : nullptr;
    if (point == nullptr) return;
    GetTransform()->SetPosition(point->WorldPosition());
    SetLookAt(GetTransform()->GetPosition() + glm::vec3(0.0f, -1.0f, 0.0f), false);
}

void Hero::ReplaceHeroOnNavMesh() {
    if (Hero* hero = Instance()) hero->ReplaceOnNavMesh(nullptr);
}

// Run when the intro has finished. The hero goes to the checkout wherever he stands, unlike in
// ReplaceOnNavMesh, but stays put during a pause or without a hero point.
void Hero::SetHeroStartPosition() {
    if (LevelPaused()) return;
    const CheckoutStation* checkout = CheckoutStation::Instance();
    if (checkout == nullptr || checkout->heroPoints.Count() == 0) return;
    GetTransform()->SetPosition(checkout->heroPoints.WorldPosition());
    SetLookAt({0.0f, 0.0f, -100.0f}, true);
}

// Unregisters before the inventory is destroyed. Until the next OnLevelLoaded the pointer is null,
// so its users have to test it.
void Hero::OnClearLevel() {
    if (!_inventory) return;
    _inventory->UnregisterEvents();
    _inventory.reset();
}

#if GAME_DEVELOPMENT
void Hero::Reflect(engine::Reflection<Hero>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("ReplaceHeroOnNavMesh", &Hero::ReplaceHeroOnNavMesh),
                     KTN::CheatCategory::InGame, false));
    r.Add(KTN::Cheat(engine::StaticMethod("DeleteAllPlayerData", &Hero::DeleteAllPlayerData),
                     KTN::CheatCategory::Data));
}

// Nothing is deleted before the player agrees; without a dialog to ask with, the call ends in an
// error.
void Hero::DeleteAllPlayerData() {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    RichTextPopupDialog* dialog = list ? KTN::PopupManager::PopWindow(list->dialogPopup) : nullptr;
    ENGINE_FAIL_IF(!dialog, "DeleteAllPlayerData: no dialog popup to ask with; nothing is deleted");
    // The answer comes later, so the callback holds a reference it can test instead of a bare
    // pointer to the dialog.
    const engine::Ref<RichTextPopupDialog> asking(dialog);
    dialog->Init(
        [asking](int choice) {
            RichTextPopupDialog* shown = asking.Get();
            if (!shown) return;
            shown->Close([choice] {
                // Choice 1 is "Sure", the second entry of the button list, counted from 0; other
                // answers only close the dialog.
                if (choice != 1) return;
                engine::SettingsStore& store = engine::SettingsStore::Current();
                store.DeleteAll();
                // The emptied store is flushed before Quit, so the deletion does not depend on
                // what happens at shutdown.
                store.Flush();
                engine::Runtime::Current().Quit();
            });
        },
        "Clear the stored player settings", "This will reset everything, are you sure?", {"No", "Sure"});
}
#endif
