#include "stations/LuggageStation.h"

#include <algorithm>

#include "app/GameParameters.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/IdleState.h"
#include "characters/MoveToParam.h"
#include "characters/ParamForState.h"
#include "characters/Zozuzer.h"
#include "engine/FieldVisitor.h"
#include "engine/RuntimeLocal.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

namespace {
struct LuggageStationLocal {
    engine::Ref<LuggageStation> instance;
};
}  // namespace

LuggageStation::LuggageStation()
    : zozuzerTransitionPoint("zozuzerTransitionPoint"), zozuzerStartPoint("zozuzerStartPoint") {}

void LuggageStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("zozuzerTransitionPoint", zozuzerTransitionPoint);
    visitor.Field("zozuzerStartPoint", zozuzerStartPoint);
    visitor.Field("zozuzerTravelCrutchTime", zozuzerTravelCrutchTime);
    visitor.Field("ZozuzerAbsenceTime", ZozuzerAbsenceTime);
    visitor.Field("LeaveLuggageAnimation", LeaveLuggageAnimation);
    visitor.Field("luggageMinigameInLevel", luggageMinigameInLevel);
}

void LuggageStation::OnEnabled() {
    Station::OnEnabled();
    engine::RuntimeLocal<LuggageStationLocal>::Get().instance = this;
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &LuggageStation::OnStartOfShiftPlacePorter), this);
}

void LuggageStation::OnDisabled() {
    Station::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    auto* local = engine::RuntimeLocal<LuggageStationLocal>::TryGet();
    if (local && local->instance.Get() == this) local->instance.Reset();
}

LuggageStation* LuggageStation::Instance() {
    const auto* local = engine::RuntimeLocal<LuggageStationLocal>::TryGet();
    return local ? local->instance.Get() : nullptr;
}

AnchorPoint* LuggageStation::GetNearestCharacterPoint(CharacterBehaviour* character) {
    if (dynamic_cast<Zozuzer*>(character) != nullptr)
        if (Character* visual = character->GetCharacter(); visual && visual->luggageArrivePoint)
            return visual->luggageArrivePoint;
    return Station::GetNearestCharacterPoint(character);
}

void LuggageStation::CustomerHasArrived(Customer* customer) {
    if (auto* porter = dynamic_cast<Zozuzer*>(customer)) {
        StartRoutine(ZozuzerArrived(porter));
        return;
    }
    Station::CustomerHasArrived(customer);
}

void LuggageStation::OnClicked() {
    if (!pointableOn) return;
    // The luggage minigame belongs to the minigames; without it an overflowing stack serves nobody.
    if (StackOverflow()) return;
    std::erase_if(queueForOnZozuzerClickAction, [](const engine::Ref<Customer>& c) { return !c; });
    if (queueForOnZozuzerClickAction.empty()) return;
    Customer* first = queueForOnZozuzerClickAction.front().Get();
    Zozuzer* porter = Zozuzer::Instance();
    if (porter == nullptr || porter->Busy()) {
        Station::OnClicked();  // the hero turns the tap into a mistake
        return;
    }
    porter->OnServiceBalloonClicked(first);
}

void LuggageStation::ZozuzerGoToLuggage(Customer* /*customer*/, const std::string& id) {
    Zozuzer* porter = Zozuzer::Instance();
    if (porter == nullptr) return;
    --luggageCount;
    porter->ClearStateQueue();
    if (AnchorPoint* transition = zozuzerTransitionPoint.First())
        porter->MoveTo(std::make_shared<MoveToParam>(*transition));
    porter->EnqueueStateParam(std::make_shared<MoveToParam>(this));
    luggageId = id;
}

bool LuggageStation::StackOverflow() const {
    return luggageMinigameInLevel && luggageCount > 1;
}

void LuggageStation::RemoveFromLuggageList(const AnimationPropsSettings& luggage) {
    std::erase_if(luggageList, [&](const AnimationPropsSettings& s) { return s.id == luggage.id; });
}

engine::Routine LuggageStation::ZozuzerArrived(engine::Ref<Zozuzer> porter) {
    porter->ClearStateQueue();
    porter->ChangeState(std::make_shared<ParamForState<IdleState>>());
    co_await engine::WaitForEndOfFrame{};
    if (!porter) co_return;
    Character* character = porter->GetCharacter();
    if (character != nullptr) {
        if (const GameParameters* parameters = GameParameters::Instance())
            character->PlaySFX(parameters->PickupLuggageSFX);
        LeaveLuggageAnimation.StartPlayOn(character);
    }
    co_await engine::WaitForSeconds{0.4f};
    if (!porter) co_return;
    if (character != nullptr) {
        auto it = std::find_if(luggageList.begin(), luggageList.end(),
                               [this](const AnimationPropsSettings& s) { return s.id == luggageId; });
        if (it != luggageList.end()) {
            character->LuggageProp = *it;
            character->AddProp(*it);
        }
    }
    porter->StartRoutine(porter->GoToExit());
    const float speed = porter->Speed();
    zozuzerWorkClockDuration = speed > 0.0f ? static_cast<int>(zozuzerTravelCrutchTime / speed) : 0;
}

void LuggageStation::OnStartOfShiftPlacePorter(LevelComposition* /*composition*/) {
    Zozuzer* porter = Zozuzer::Instance();
    AnchorPoint* start = zozuzerStartPoint.First();
    if (porter == nullptr || start == nullptr) return;
    porter->GetTransform()->SetPosition(start->WorldPosition());
    porter->SetLookAt(start->WorldPosition() + start->WorldDirection(), true);
}
