#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "stations/Station.h"
#include "story/AnimationPropsSettings.h"

class Customer;

// The lobby's luggage desk: customers with luggage leave it here before being placed, and customers whose
// luggage order failed are brought back here.
class LuggageStation : public Station {
public:
    ENGINE_TYPE(LuggageStation, Station)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The scene's luggage desk; none without one.
    static LuggageStation* Instance();
    // The prop settings of a luggage drawn at random from luggageProps, recorded under id.
    AnimationPropsSettings CreateLuggage(const std::string& id);
    // Sends the customer here, taking the first free drop point (all are freed once all are taken).
    void SendCustomerToLuggageDrop(Customer* customer);
    // Sends the customer back here with its luggage.
    void TakeBackLuggage(Customer* customer);
    // A dead customer brought back gets its luggage and leaves; a living one leaves its luggage and is
    // placed again.
    void CustomerHasArrived(Customer* customer) override;
    void SetPointable(bool pointable) { isPointable = pointable; }

    std::vector<AnimationPropsSettings> luggageProps;
    std::map<std::string, AnimationPropsSettings> createdLuggage;
    bool isPointable = false;
};
