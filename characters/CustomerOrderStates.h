#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterState.h"
#include "characters/CustomerParameters.h"
#include "characters/ParamForState.h"
#include "engine/Object.h"

class Customer;
class Product;
class Service;
class Station;
class StartGameWithClient;

// The customer's request, treatment and checkout states with their parameters. Each selects its state
// by the parameter's type and carries the order it serves.

class AskForStationState;
class AutomaticAssignStationState;
class AskForServiceState;
class AskForCheckoutState;
class SelfTreatmentState;
class LiftTreatmentState;
class CustomerCheckoutState;
class BarCustomCheckoutState;

class AskForStationParam : public ParamForState<AskForStationState> {
public:
    explicit AskForStationParam(CustomerParameters::Order order) : order(order) {}
    CustomerParameters::Order order;
};

// Asks for a station like its base, in the automatic-assign state.
class AutomaticAssignStationParam : public AskForStationParam {
public:
    explicit AutomaticAssignStationParam(CustomerParameters::Order order);
};

class AskForServiceParam : public ParamForState<AskForServiceState> {
public:
    explicit AskForServiceParam(CustomerParameters::Order order) : order(order) {}
    CustomerParameters::Order order;
};

class AskForCheckoutParam : public ParamForState<AskForCheckoutState> {};

class SelfTreatmentParam : public ParamForState<SelfTreatmentState> {
public:
    explicit SelfTreatmentParam(CustomerParameters::Order order) : order(order) {}
    CustomerParameters::Order order;
};

class LiftTreatmentParams : public ParamForState<LiftTreatmentState> {
public:
    explicit LiftTreatmentParams(CustomerParameters::Order order) : order(order) {}
    CustomerParameters::Order order;
};

class CustomerCheckoutParam : public ParamForState<CustomerCheckoutState> {};

class BarCustomCheckoutParams : public ParamForState<BarCustomCheckoutState> {
public:
    explicit BarCustomCheckoutParams(CustomerParameters::Order order) : order(order) {}
    CustomerParameters::Order order;
};

// Shared by the states: nothing happens on a tap while they run, beyond what a state adds.
class CustomerOrderState : public CharacterState {
public:
    void OnSelected() override {}
    void OnDeselected() override {}
};

class AskForStationState : public CustomerOrderState {
public:
    std::shared_ptr<AskForStationParam> myParams;
    Customer* _customer = nullptr;
    engine::Ref<Station> currentStationAsked;
    bool selected = false;
};

class AutomaticAssignStationState : public AskForStationState {
public:
    std::vector<Station*> potentialStations;
};

class AskForServiceState : public CustomerOrderState {
public:
    std::shared_ptr<AskForServiceParam> myParams;
    Service* serviceAsked = nullptr;
    Customer* _customer = nullptr;
    StartGameWithClient* aGame = nullptr;
    std::vector<Product*> needToGiveProducts;
    std::vector<Product*> productsGivenOnInteraction;
};

class AskForCheckoutState : public CustomerOrderState {
public:
    Customer* _customer = nullptr;
};

class SelfTreatmentState : public CustomerOrderState {
public:
    std::shared_ptr<SelfTreatmentParam> myParams;
    Customer* _customer = nullptr;
};

class LiftTreatmentState : public CustomerOrderState {
public:
    std::shared_ptr<LiftTreatmentParams> myParams;
    Customer* _customer = nullptr;
};

class CustomerCheckoutState : public CustomerOrderState {
public:
    std::shared_ptr<CustomerCheckoutParam> myParams;
    Customer* _customer = nullptr;
};

class BarCustomCheckoutState : public CustomerOrderState {
public:
    std::shared_ptr<BarCustomCheckoutParams> myParams;
    Service* serviceAsked = nullptr;
    Customer* _customer = nullptr;
    StartGameWithClient* aGame = nullptr;
    std::vector<Product*> needToGiveProducts;
    std::vector<Product*> productsGivenOnInteraction;
    int neededProducts = 0;
    bool anrgyExit = false;
    std::string currentGamePlayedName;
    bool isBlueCocktail = false;
};
