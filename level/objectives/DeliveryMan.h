#pragma once
#include <memory>
#include <typeindex>

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterState.h"
#include "characters/MoveToState.h"
#include "characters/ParamForState.h"
#include "characters/WorkState.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

class BaseObjective;
class Delivery;
class DeliveryObjective;
class ICharacterDestination;
class ObjectiveBallon;
class Balloon;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The character who brings a delivery objective's parcels: he walks in, waits for a tap, waits for the
// hero, exchanges the parcel and walks out, after which he is switched off. One lives at a time, reused
// while deliveries name the same template.
class DeliveryMan : public CharacterBehaviour {
public:
    ENGINE_TYPE(DeliveryMan, CharacterBehaviour)
    // The delivery man of the delivery's template: a new one under parent at the spawn point when the
    // template changed (the old one stays, switched off), else the current one switched on there again;
    // then he starts the delivery.
    static DeliveryMan* Spawn(Delivery* delivery, engine::Transform* parent);
    static DeliveryMan* currentDeliveryMan();
    static DeliveryMan* lastTemplateUsed();

    // He takes the parcel and walks to the delivery position, then waits for a tap.
    void StartDelivery(Delivery* delivery);
    engine::SceneObject* Parcel() const { return _parcel.Get(); }
    // The previous parcel, when he held it, is switched off; the new one goes to his right hand.
    void Parcel(engine::SceneObject* parcel);

    // Advances his states on the level's frame time, unless an in-level cinematic pauses the level.
    void Tick() override;
    // With nothing queued he has gone: switched off; else the next queued state.
    void OnActionFinished() override;
    // Fresh states and an empty queue at every activation.
    void OnEnabled() override;
    void OnDestroyed() override;
    void CancelDelivery() {}

    engine::Ref<engine::SceneObject> _parcel;

private:
    bool gone = false;
};

// His walk: on arrival, the next queued state (or he has gone).
class DeliveryManMoveToState : public MoveToState {
public:
    std::type_index GetStateType() const override { return typeid(MoveToState); }
    void begin() override;
    void Arrived() override;
    DeliveryMan* _deliveryMan = nullptr;
};

namespace DeliveryStates {

// What every state of a delivery reads: the running delivery.
class IDeliveryParam {
public:
    virtual ~IDeliveryParam() = default;
    Delivery* delivery = nullptr;
};

template <class T>
class DeliveryStateParam : public ParamForState<T>, public IDeliveryParam {
public:
    explicit DeliveryStateParam(Delivery* running) { delivery = running; }
};

class WaitForClickState;
class WaitForHeroState;
class DoExchangeState;
class StockDeliveryState;

class WaitForClickParam : public DeliveryStateParam<WaitForClickState> {
    using DeliveryStateParam::DeliveryStateParam;
};
class WaitForHeroStateParam : public DeliveryStateParam<WaitForHeroState> {
    using DeliveryStateParam::DeliveryStateParam;
};
class DoExchangeParam : public DeliveryStateParam<DoExchangeState> {
    using DeliveryStateParam::DeliveryStateParam;
};
class StockDeliveryStateParams : public DeliveryStateParam<StockDeliveryState> {
    using DeliveryStateParam::DeliveryStateParam;
};

// A state of the delivery: it takes the delivery from its parameter, and moves on by queueing the next
// parameter and finishing the character's action.
class DeliveryState : public CharacterState {
public:
    void begin() override;
    void update(float deltaTime) override { CharacterState::update(deltaTime); }
    void OnSelected() override {}
    void OnDeselected() override {}
    void GotoState(std::shared_ptr<KTN::Core::BaseParam> param);
    DeliveryObjective* Objective() const;
    Delivery* delivery = nullptr;
};

// He waits `cancelDelay` level ms under a balloon: a valid tap on the objective sends him to wait for
// the hero; without one he walks back. `deliveryCanceled` comes at the end of the wait either way.
class WaitForClickState : public DeliveryState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;
    void OnClicked(BaseObjective* objective);
    engine::Ref<Balloon> balloon;
    bool debugClicked = false;

private:
    static engine::Routine Cancel(Delivery* running, std::shared_ptr<bool> tapped,
                                  engine::Ref<DeliveryMan> man);
    // Shared with the cancel routine, which outlives this activation.
    std::shared_ptr<bool> clicked;
};

// He waits, without limit, for the hero to reach the objective.
class WaitForHeroState : public DeliveryState {
public:
    void begin() override;
    void end() override;
    void OnHeroArrived(ICharacterDestination* destination);
};

// The hand-over: the hero takes the parcel while he plays his exchange animation, then he walks back.
class DoExchangeState : public DeliveryState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    engine::Routine Exchange();
    bool exchanged = false;
};

// The hero's put-down of a parcel at its stock position, which reports the delivery as received.
class StockDeliveryState : public DeliveryState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    engine::Routine Stock();
    bool stocked = false;
};

}  // namespace DeliveryStates

// A hero work parameter on a delivery objective; the hero has a work state for it.
class ReceiveDeliveryStateParam : public WorkStateParam<DeliveryObjective> {
public:
    explicit ReceiveDeliveryStateParam(DeliveryObjective* objective);
};
