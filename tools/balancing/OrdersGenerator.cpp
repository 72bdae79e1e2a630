/*
 * Builds the weighted order list that customers draw from. Choosing a location sets it on the
 * BalanceGenerator and empties the list; ChooseOrder then finds that location's station sets and
 * opens the popup with them. In the popup a click on a set fills the service rows, a click on a
 * service completes the pair, and AddOrder sends the joined name back to OrdersGenerator, which
 * makes a row for it. GetOrderString later draws among these rows by their typed weights. The row
 * vectors hold plain pointers, so a row must leave its vector whenever its object is destroyed.
 */
#include "tools/balancing/OrdersGenerator.h"
#if GAME_DEVELOPMENT
#include <algorithm>

#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/InputField.h"
#include "engine/LogCheck.h"
#include "engine/MethodBinding.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "level/Location.h"
#include "stations/Service.h"
#include "stations/StationParameters.h"
#include "tools/balancing/BalanceGenerator.h"
#include "tools/balancing/GeneratorInputs.h"

namespace {

// Clearing the vector along with the objects keeps later loops, such as the check mark updates,
// from touching destroyed rows.
template <class Row>
void DestroyRows(std::vector<Row*>& rows) {
    for (Row* row : rows)
        if (row != nullptr) engine::Destroy(row->GetSceneObject());
    rows.clear();
}

engine::Transform* TransformOf(engine::RectTransform* rect) {
    return rect ? rect->GetTransform() : nullptr;
}

}  // namespace

// ---- OrderScrollItem

void OrderScrollItem::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("Order", Order);
    visitor.Field("Percent", Percent);
    visitor.Field("remove", remove);
    visitor.Field("rect", rect);
    visitor.Field("generator", generator);
}

// Meant to run once per row: the listener is added without removing an earlier one. `Percent` is
// left as the template has it, so the weight is whatever the template's field shows until someone
// types.
void OrderScrollItem::Init(engine::Transform* parent, OrdersGenerator* ordersGenerator,
                           const std::string& order) {
    Balancing::PlaceRow(rect, parent);
    generator = ordersGenerator;
    if (remove) remove->onClick.AddListener<&OrderScrollItem::Remove>(this);
    Order = order;
}

void OrderScrollItem::Remove() {
    // The row leaves the list first; otherwise GetOrderString would still read a row whose object
    // is being destroyed.
    if (generator) generator->RemoveItem(this);
    engine::Destroy(GetSceneObject());
}

// ---- ChoiceScrollItem, StationParameterScrollItem, ServiceScrollItem

void ChoiceScrollItem::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("rect", rect);
    visitor.Field("chooseButton", chooseButton);
    visitor.Field("check", check);
    visitor.Field("text", text);
    visitor.Field("popup", popup);
}

void ChoiceScrollItem::SetCheck(bool value) {
    if (check) check->SetActive(value);
}

// Call it once for each new row, because a second call would add a second listener and one click
// would choose twice. The listener names the base method, and virtual dispatch leads to the Choose
// of the concrete row.
void ChoiceScrollItem::Place(engine::Transform* parent, ChooseOrdersPopup* owner, const std::string& name) {
    Balancing::PlaceRow(rect, parent);
    popup = owner;
    if (text) text->text = name;
    SetCheck(false);
    if (chooseButton) chooseButton->onClick.AddListener<&ChoiceScrollItem::Choose>(this);
}

void StationParameterScrollItem::Describe(engine::FieldVisitor& visitor) {
    ChoiceScrollItem::Describe(visitor);
    visitor.Field("Parameters", Parameters);
}

// `Parameters` is what the row reports on a click and what the popup compares when it clears check
// marks, so it must be set before the row can be clicked.
void StationParameterScrollItem::Init(engine::Transform* parent, ChooseOrdersPopup* owner,
                                      StationParameters* stationParameters) {
    Parameters = stationParameters;
    Place(parent, owner, stationParameters ? stationParameters->GetName() : "");
}

// The row checks only itself; the popup then unchecks the others, which makes the marks behave
// like a radio group.
void StationParameterScrollItem::Choose() {
    SetCheck(true);
    if (popup) popup->StationParameterClick(Parameters);
}

void ServiceScrollItem::Describe(engine::FieldVisitor& visitor) {
    ChoiceScrollItem::Describe(visitor);
    visitor.Field("Service", Service);
}

// The member is also called Service, so inside this class the type has to be written as ::Service.
void ServiceScrollItem::Init(engine::Transform* parent, ChooseOrdersPopup* owner, ::Service* service) {
    Service = service;
    Place(parent, owner, service ? service->GetName() : "");
}

void ServiceScrollItem::Choose() {
    SetCheck(true);
    if (popup) popup->ServiceClick(Service);
}

// ---- ChooseOrdersPopup

void ChooseOrdersPopup::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("panel", panel);
    visitor.Field("addButton", addButton);
    visitor.Field("closeButton", closeButton);
    visitor.Field("stationParametersContainer", stationParametersContainer);
    visitor.Field("servicesContainer", servicesContainer);
    visitor.Field("serviceScrollItemTemplate", serviceScrollItemTemplate);
    visitor.Field("stationParametersTemplate", stationParametersTemplate);
    visitor.Field("generator", generator);
}

// Runs at each opening. Old rows are removed before the new location's sets are filled in, and the
// info is copied, so the popup does not depend on the caller's object afterwards. The service list
// stays without rows until a set is clicked.
void ChooseOrdersPopup::Init(OrdersGenerator* ordersGenerator,
                             const LocationBalanceInfo& locationBalanceInfo) {
    ClearPopup();
    generator = ordersGenerator;
    balanceInfo = locationBalanceInfo;
    if (panel) panel->SetActive(true);
    FillStationParameters();
    if (addButton) {
        // The popup object and its buttons are reused between openings. Without this removal, the
        // second opening would leave two listeners, and one click would add the order twice.
        addButton->onClick.RemoveAllListeners();
        addButton->onClick.AddListener<&ChooseOrdersPopup::AddOrder>(this);
    }
    if (closeButton) {
        closeButton->onClick.RemoveAllListeners();
        closeButton->onClick.AddListener<&ChooseOrdersPopup::Close>(this);
    }
}

void ChooseOrdersPopup::ClearPopup() {
    DestroyRows(spItems);
    DestroyRows(serviceItems);
}

// Appends to `spItems` and reads `balanceInfo`, so Init clears the rows and stores the info before
// calling it.
void ChooseOrdersPopup::FillStationParameters() {
    if (!stationParametersTemplate) return;
    for (StationParameters* parameters : balanceInfo.StationParameterses) {
        auto* row = engine::Instantiate(stationParametersTemplate);
        if (!row) continue;
        row->Init(TransformOf(stationParametersContainer), this, parameters);
        spItems.push_back(row);
    }
    Balancing::ResizeContainer(stationParametersContainer, spItems.size());
}

// Also the way to empty the list: with null parameters the old rows go, none are made and the
// container height becomes 0.
void ChooseOrdersPopup::RefillServices(StationParameters* parameters) {
    DestroyRows(serviceItems);
    if (parameters && serviceScrollItemTemplate) {
        for (::Service* service : parameters->services) {
            auto* row = engine::Instantiate(serviceScrollItemTemplate);
            if (!row) continue;
            row->Init(TransformOf(servicesContainer), this, service);
            serviceItems.push_back(row);
        }
    }
    Balancing::ResizeContainer(servicesContainer, serviceItems.size());
}

void ChooseOrdersPopup::StationParameterClick(StationParameters* parameters) {
    currentParameters = parameters;
    RefillServices(parameters);
    // The comparison goes through StationParameters::Equal, not pointer identity, so a row whose
    // set counts as equal to the clicked one keeps its mark.
    for (StationParameterScrollItem* item : spItems)
        if (!StationParameters::Equal(item->Parameters, parameters)) item->SetCheck(false);
}

void ChooseOrdersPopup::ServiceClick(::Service* service) {
    currentService = service;
    // Services are compared by pointer, so if a set lists the same service twice, both rows can
    // stay checked.
    for (ServiceScrollItem* item : serviceItems)
        if (item->Service != service) item->SetCheck(false);
}

// Until both a set and a service are chosen, the click does nothing and the panel stays open. Set
// S and service V give "S.V", the same text that DrawOrder compares with the luggage string and
// that ends up in the balance file.
void ChooseOrdersPopup::AddOrder() {
    if (!currentParameters || !currentService) return;
    if (generator) generator->AddOrder(currentParameters->GetName() + "." + currentService->GetName());
    if (panel) panel->SetActive(false);
}

// Hides the panel only; the rows stay until the next Init or ClearPopup destroys them.
void ChooseOrdersPopup::Close() {
    if (panel) panel->SetActive(false);
}

// ---- OrdersGenerator

void OrdersGenerator::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("addOrder", addOrder);
    visitor.Field("popup", popup);
    visitor.Field("ordersContainer", ordersContainer);
    visitor.Field("orderScrollItemTemplate", orderScrollItemTemplate);
    visitor.Field("locationBalanceInfos", locationBalanceInfos, 256);
    visitor.Field("generator", generator);
}

void OrdersGenerator::OnCreated() {
    if (addOrder) addOrder->onClick.AddListener<&OrdersGenerator::ChooseOrder>(this);
}

void OrdersGenerator::ChooseOrder() {
    Location* current = generator ? generator->CurrentLocation : nullptr;
    const auto found =
        std::find_if(locationBalanceInfos.begin(), locationBalanceInfos.end(),
                     [&](const LocationBalanceInfo& info) { return info.Location == current; });
    // Null is tested separately because an entry whose own Location is null would otherwise match
    // a missing current location and open the popup.
    ENGINE_FAIL_IF(found == locationBalanceInfos.end() || current == nullptr,
                   "Can't find location " + BalanceGenerator::LocationText(current));
    if (popup) popup->Init(this, *found);
}

// The same order may be added twice. Each row keeps its own weight, so rows of 20 and 30 for one
// order act like a single weight of 50, as long as the total stays within 100.
void OrdersGenerator::AddOrder(const std::string& order) {
    if (!orderScrollItemTemplate) return;
    auto* row = engine::Instantiate(orderScrollItemTemplate);
    if (!row) return;
    row->Init(TransformOf(ordersContainer), this, order);
    orderScrollItems.push_back(row);
    Balancing::ResizeContainer(ordersContainer, orderScrollItems.size());
}

void OrdersGenerator::RemoveItem(OrderScrollItem* item) {
    std::erase(orderScrollItems, item);
}

void OrdersGenerator::ClearOrdersList() {
    DestroyRows(orderScrollItems);
}

// The empty list is reported separately from a draw that no row wins, though both return nullopt.
// The latter is normal when the weights total less than 100: with a single row at 40, about 60 of
// 100 draws give no order.
std::optional<std::string> OrdersGenerator::GetOrderString() const {
    ENGINE_FAIL_IF_V(orderScrollItems.empty(), std::nullopt, "You should choose orders ");
    std::vector<int> percents;
    percents.reserve(orderScrollItems.size());
    for (const OrderScrollItem* item : orderScrollItems)
        percents.push_back(Balancing::ParseWholeNumber(item->Percent, "Percent of order " + item->Order));
    // `percents` is filled in row order, so the index of the winner is also the index of its row.
    const int index = Balancing::WeightedIndex(percents);
    if (index < 0) return std::nullopt;
    return orderScrollItems[static_cast<size_t>(index)]->Order;
}

// ---- ChooseLocationPanel

void ChooseLocationPanel::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("panel", panel);
    visitor.Field("locatios", locatios, 256);
    visitor.Field("generator", generator);
    visitor.Field("ordersGenerator", ordersGenerator);
    visitor.Field("text", text);
}

void ChooseLocationPanel::Reflect(engine::Reflection<ChooseLocationPanel>& r) {
    r.Add(engine::Method("OpenPanel", &ChooseLocationPanel::OpenPanel));
    r.Add(engine::Method("ChooseLocation", &ChooseLocationPanel::ChooseLocation, {"index"}));
}

void ChooseLocationPanel::OpenPanel() {
    if (panel) panel->SetActive(true);
}

// The index arrives from outside through the reflected method, hence the range check before the
// vector is read. A null entry is allowed: it leaves the generator without a location and the
// label blank.
void ChooseLocationPanel::ChooseLocation(int index) {
    ENGINE_FAIL_IF(index < 0 || index >= static_cast<int>(locatios.size()),
                   "ChooseLocationPanel: no location at index " + std::to_string(index));
    Location* location = locatios[static_cast<size_t>(index)];
    if (generator) generator->CurrentLocation = location;
    if (text) text->text = location ? location->GetName() : "";
    if (panel) panel->SetActive(false);
    // The listed orders were composed from the sets of the location chosen before, so they are not
    // carried over to the new one.
    if (ordersGenerator) ordersGenerator->ClearOrdersList();
}

#endif
