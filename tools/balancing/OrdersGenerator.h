#pragma once
// Development builds only: the balancing screen is a level designer's tool.
#if GAME_DEVELOPMENT
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "level/LocationBalanceInfo.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
class SceneObject;
class Text;
class Transform;
template <class T>
struct Reflection;
}  // namespace engine
class BalanceGenerator;
class ChooseOrdersPopup;
class Location;
class OrdersGenerator;
class Service;
class StationParameters;

// One weighted order row: the order text and the weight typed in percent.
class OrderScrollItem : public engine::Component {
public:
    ENGINE_TYPE(OrderScrollItem, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // Places the row, binds its remove button and takes the order.
    void Init(engine::Transform* parent, OrdersGenerator* ordersGenerator, const std::string& order);
    // Takes the row out of the generator's list and destroys it.
    void Remove();

    std::string Order;
    engine::InputField* Percent = nullptr;
    engine::Button* remove = nullptr;
    engine::RectTransform* rect = nullptr;
    OrdersGenerator* generator = nullptr;
};

// A selectable row of the order popup: its rectangle, choose button, check mark and name.
class ChoiceScrollItem : public engine::Component {
public:
    ENGINE_TYPE(ChoiceScrollItem, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // Shows the check mark and reports the click to the popup.
    virtual void Choose() = 0;
    void SetCheck(bool value);

    engine::RectTransform* rect = nullptr;
    engine::Button* chooseButton = nullptr;
    engine::SceneObject* check = nullptr;
    engine::Text* text = nullptr;
    ChooseOrdersPopup* popup = nullptr;

protected:
    // Places the row, shows the item's name, hides the check mark and makes the button choose.
    void Place(engine::Transform* parent, ChooseOrdersPopup* owner, const std::string& name);
};

// A selectable row of a station parameter set.
class StationParameterScrollItem : public ChoiceScrollItem {
public:
    ENGINE_TYPE(StationParameterScrollItem, ChoiceScrollItem)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(engine::Transform* parent, ChooseOrdersPopup* owner, StationParameters* stationParameters);
    void Choose() override;

    StationParameters* Parameters = nullptr;
};

// A selectable row of a service.
class ServiceScrollItem : public ChoiceScrollItem {
public:
    ENGINE_TYPE(ServiceScrollItem, ChoiceScrollItem)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(engine::Transform* parent, ChooseOrdersPopup* owner, ::Service* service);
    void Choose() override;

    ::Service* Service = nullptr;
};

// The panel that composes one order: a station parameter set of the location, then one of its services.
class ChooseOrdersPopup : public engine::Component {
public:
    ENGINE_TYPE(ChooseOrdersPopup, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(OrdersGenerator* ordersGenerator, const LocationBalanceInfo& locationBalanceInfo);
    void ClearPopup();
    void FillStationParameters();
    void RefillServices(StationParameters* parameters);
    void StationParameterClick(StationParameters* parameters);
    void ServiceClick(::Service* service);
    // "{set}.{service}" to the generator when both are chosen; the panel hides.
    void AddOrder();
    void Close();

    engine::SceneObject* panel = nullptr;
    engine::Button* addButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::RectTransform* stationParametersContainer = nullptr;
    engine::RectTransform* servicesContainer = nullptr;
    ServiceScrollItem* serviceScrollItemTemplate = nullptr;
    StationParameterScrollItem* stationParametersTemplate = nullptr;
    OrdersGenerator* generator = nullptr;
    LocationBalanceInfo balanceInfo;
    StationParameters* currentParameters = nullptr;
    ::Service* currentService = nullptr;
    std::vector<StationParameterScrollItem*> spItems;
    std::vector<ServiceScrollItem*> serviceItems;
};

// The weighted list of orders the customers draw from.
class OrdersGenerator : public engine::Component {
public:
    ENGINE_TYPE(OrdersGenerator, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;

    // Opens the popup with the current location's station sets; "Can't find location {0}" without them.
    void ChooseOrder();
    void AddOrder(const std::string& order);
    void RemoveItem(OrderScrollItem* item);
    void ClearOrdersList();
    // The drawn row's order; none (and an error line when there are no rows) when no row wins. Throws
    // NumberFormatError for a weight that is not a whole number.
    std::optional<std::string> GetOrderString() const;

    engine::Button* addOrder = nullptr;
    ChooseOrdersPopup* popup = nullptr;
    engine::RectTransform* ordersContainer = nullptr;
    OrderScrollItem* orderScrollItemTemplate = nullptr;
    std::vector<LocationBalanceInfo> locationBalanceInfos;
    BalanceGenerator* generator = nullptr;
    std::vector<OrderScrollItem*> orderScrollItems;
};

// The location picker of the balancing screen.
class ChooseLocationPanel : public engine::Component {
public:
    ENGINE_TYPE(ChooseLocationPanel, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<ChooseLocationPanel>& r);

    void OpenPanel();
    // The location at `index` becomes the generator's; the order list is cleared.
    void ChooseLocation(int index);

    engine::SceneObject* panel = nullptr;
    std::vector<Location*> locatios;
    BalanceGenerator* generator = nullptr;
    OrdersGenerator* ordersGenerator = nullptr;
    engine::Text* text = nullptr;
};

#endif
