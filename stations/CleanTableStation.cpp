/*
 * Counts the departures from linked stations and closes those stations when the table needs
 * cleaning. A LeaveHandler on each linked station leads to LeaveAtStation; once the threshold is
 * met and the stations are free, the table turns dirty, shows trash and a balloon, and blocks
 * them. A tap queues the hero's work, and the workFinished event for this table runs OnEndGame,
 * which undoes all of it. cleanCounter and dirty carry the state between these events.
 */
#include "stations/CleanTableStation.h"

#include <algorithm>
#include <memory>

#include "app/data/GameParameters.h"
#include "app/ui/Balloon.h"
#include "characters/AnchorPoint.h"
#include "characters/CustomerSimpleGameDataProvider.h"
#include "characters/Hero.h"
#include "characters/WaitingQueue.h"
#include "engine/FieldVisitor.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/LevelHost.h"
#include "stations/Service.h"

namespace {
constexpr size_t kMaxLinks = 64;

// The departure handler a table puts on a linked station; recognisable, so the table can take it off again.
struct LeaveHandler {
    // A Ref and not a raw pointer, so a departure after the table is gone does nothing.
    engine::Ref<CleanTableStation> table;
    void operator()(Service* lastService) const {
        if (CleanTableStation* owner = table.Get()) owner->LeaveAtStation(lastService);
    }
};

const GameParameters* Parameters() {
    return GameParameters::Instance();
}
}  // namespace

void CleanTableStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("cleanStations", cleanStations, kMaxLinks);
    visitor.Field("cleanValue", cleanValue);
    visitor.Field("trash", trash);
    visitor.Field("balloonCanvas", balloonCanvas);
    visitor.Field("ballonTemplate", ballonTemplate);
    visitor.Field("workAnim", workAnim);
    visitor.Field("finishSFX", finishSFX);
    visitor.Field("ignoreServices", ignoreServices, kMaxLinks);
    visitor.Field("cleanCounter", cleanCounter);
    visitor.Field("dirty", dirty);
}

void CleanTableStation::OnEnabled() {
    // A game button's enabling only: customers are never sent to the table itself.
    GameButton::OnEnabled();
    ShowTrash(false);
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.workFinished.AddListener(KTN::Listener::Of(this, &CleanTableStation::WorkFinished));
        events.cleanBonusCheck.AddListener(KTN::Listener::Of(this, &CleanTableStation::GiveBonusForCleaning));
        events.outroStarted.AddListener(KTN::Listener::Of(this, &CleanTableStation::OutroStarted));
        events.startOfShift.AddListener(KTN::Listener::Of(this, &CleanTableStation::OnStartOfShift));
        events.workStarting.AddListener(KTN::Listener::Of(this, &CleanTableStation::WorkStarted));
    }
    // Paired with the removal in OnDisabled; without that, each re-enabling would add another
    // handler and departures would count more than once.
    for (const engine::Ref<Station>& linked : cleanStations)
        if (Station* station = linked.Get()) station->OnLeave.push_back(LeaveHandler{this});
}

void CleanTableStation::OnDisabled() {
    Station::OnDisabled();
    for (const engine::Ref<Station>& linked : cleanStations)
        if (Station* station = linked.Get())
            std::erase_if(station->OnLeave, [this](const std::function<void(Service*)>& handler) {
                // std::function objects cannot be compared with each other, so target() picks out
                // handlers of this type, giving null for others, and the stored table tells this
                // table's handler from another table's.
                const auto* leave = handler.target<LeaveHandler>();
                return leave != nullptr && leave->table.Raw() == this;
            });
}

void CleanTableStation::OnClicked() {
    Station::OnClicked();
    Hero* hero = Hero::Instance();
    if (hero == nullptr) return;
    if (engine::SceneObject* shown = trash.Get()) hero->CreateGreenMark(shown->GetTransform(), this);
    // The tap only queues the work; counter, trash and blocks are reset when workFinished arrives.
    hero->EnqueueStateParam(std::make_shared<StationWorkStateParam>(this, workAnim, nullptr));
}

void CleanTableStation::ShowTrash(bool shown) {
    if (engine::SceneObject* object = trash.Get()) object->SetActive(shown);
}

void CleanTableStation::LeaveAtStation(Service* lastService) {
    // An ignored service neither counts nor triggers the check below.
    if (std::find(ignoreServices.begin(), ignoreServices.end(), lastService) != ignoreServices.end()) return;
    ++cleanCounter;
    // With cleanValue 3 the third counted departure makes the table dirty if all linked stations
    // are free. If one is not, the counter stays at 3 and the next departure, the fourth, tries
    // again.
    if (cleanCounter < cleanValue || !IsStationsFree()) return;
    SetBalloon(true);
    dirty = true;
    ShowTrash(true);
    SetStationsBlock(true);
}

bool CleanTableStation::IsStationsFree() const {
    // Empty links count as free, and a table with no links passes as well.
    return std::all_of(cleanStations.begin(), cleanStations.end(),
                       [](const engine::Ref<Station>& linked) { return !linked || linked->IsFree(); });
}

void CleanTableStation::SetBalloon(bool open) {
    if (!open) {
        if (Balloon* shown = balloon.Get()) shown->Close(false);
        balloon = nullptr;
        return;
    }
    // Without a template there is just no balloon; trash and blocking still happen.
    if (ballonTemplate == nullptr) return;
    Balloon* created = engine::Instantiate(ballonTemplate, balloonCanvas.Get());
    const glm::vec3 anchor = hintPoint.WorldPosition();
    created->GetTransform()->SetPosition({anchor.x, anchor.y, GetTransform()->GetPosition().z});
    balloon = created;
}

void CleanTableStation::SetStationsBlock(bool block) {
    for (const engine::Ref<Station>& linked : cleanStations) {
        Station* station = linked.Get();
        if (station == nullptr) continue;
        if (WaitingQueue::QueueNode* node = WaitingQueue::GetQueueNodeByStationParams(station))
            node->Taken = block;
        // The event goes out only when a blocked, unoccupied station opens, with Blocked already
        // false for its listeners. An occupied one is opened without the event, and blocking
        // raises none.
        if (station->Blocked && !block && !station->IsOccupied()) {
            station->Blocked = false;
            KTN::GameEventSystem::Events().UnblockStation.Invoke(station);
        } else {
            station->Blocked = block;
        }
    }
}

void CleanTableStation::GiveBonusForCleaning() {
    // The bonus depends on the dirty flag alone, so a table that has not reached its threshold
    // earns it too.
    if (dirty) return;
    const GameParameters* parameters = Parameters();
    // Without parameters nothing is added, yet the score is asked for as always (it is made on first use).
    LevelHost::Installed().IncreaseScore(parameters ? parameters->ScorePerCleanStation : 0);
    KTN::GameEventSystem::Events().trashCleanBonus.Invoke(hintPoint.WorldPosition());
}

void CleanTableStation::WorkStarted(GameButton* gameButton) {
    // The event carries the button it concerns, so each table reacts only to its own work.
    if (gameButton != this) return;
    if (const GameParameters* parameters = Parameters())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->CleanTableSFX, parameters->stationAMG);
}

void CleanTableStation::WorkFinished(GameButton* gameButton) {
    if (gameButton != this) return;
    OnEndGame(0);
    const GameParameters* parameters = Parameters();
    if (finishSFX != nullptr && parameters != nullptr)
        KTN::SFXSingletonPlayer::StaticPlay(finishSFX, parameters->miniGameAMG);
}

void CleanTableStation::OutroStarted(bool isInGameCine) {
    if (!isInGameCine) SetBalloon(false);
}

void CleanTableStation::OnStartOfShift(LevelComposition* /*compo*/) {
    const bool bar = LevelHost::Installed().RunningShift().bar;
    // A cleanValue of 2 becomes 4, so it takes twice the departures to dirty the table.
    if (IsBarCleanTableBonus() && bar) cleanValue *= 2;
}

void CleanTableStation::SetDurationModifyer(float modifyer) {
    // Scaled in place, so calls compound: 2000 with 0.5 twice gives 500. The cast drops fractions,
    // so 1001 with 0.5 gives 500.
    workAnim.duration = static_cast<int>(static_cast<float>(workAnim.duration) * modifyer);
}

void CleanTableStation::OnEndGame(int /*quickActionDeadLine*/) {
    // The table's own state is reset before the stations are released, so listeners of
    // UnblockStation find it no longer dirty.
    cleanCounter = 0;
    dirty = false;
    SetBalloon(false);
    ShowTrash(false);
    SetStationsBlock(false);
}

void CleanTableStation::OnNewGesture(int index, BaseGesture* gesture) {
    CustomerSimpleGameDataProvider::PlaceGesture(gesture, simpleGamePoint, index);
}

BaseGesture* CleanTableStation::GetTemplate(GestureType paramGestureType) {
    return GameParameters::GetTemplateForGesture(paramGestureType);
}

void RegisterTypesOfCleanTableStation(engine::TypeRegistry& registry) {
    registry.Register<CleanTableStation>();
}
