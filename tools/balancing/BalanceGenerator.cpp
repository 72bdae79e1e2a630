/*
 * Drafts a level's customers from the values typed on the balancing screen, shows them as rows and
 * saves them as text. The create button fills `customers` on the first press and adds orders on
 * later ones; both paths work on a separate list, replace `customers` only when every field could
 * be read, then rebuild the rows. Saving turns `customers`, not the rows, into the file content.
 * `customers` is thus the one source for preview and file, and Clear must empty it before a fresh
 * list can be drawn.
 */
#include "tools/balancing/BalanceGenerator.h"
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
#include "engine/TextFileWriter.h"
#include "level/Location.h"
#include "tools/balancing/GeneratorInputs.h"
#include "tools/balancing/OrdersGenerator.h"

namespace {

// A name that would lead the file out of its folder: a path separator or "..".
bool UnsafeFileNamePart(const std::string& name) {
    return name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
           name.find("..") != std::string::npos;
}

// The message holds true because both callers catch the error before they assign to `customers`;
// code that changes the list while still parsing would break that.
void ReportNumberFormat(const NumberFormatError& error) {
    engine::Debug::LogError(std::string("BalanceGenerator: ") + error.what() + "; nothing was generated");
}

}  // namespace

// The drawn data (`customers`, `balance`, `customerInfos`) is not handed to the visitor; only
// settings and references are.
void BalanceGenerator::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("savePath", savePath);
    visitor.Field("createButton", createButton);
    visitor.Field("saveButton", saveButton);
    visitor.Field("customersContainer", customersContainer);
    visitor.Field("levelTime", levelTime);
    visitor.Field("customersCount", customersCount);
    visitor.Field("customerInfoTemplate", customerInfoTemplate);
    visitor.Field("smcGeneratorPanel", smcGeneratorPanel);
    visitor.Field("spawnGeneratorPanel", spawnGeneratorPanel);
    visitor.Field("initMoodGenerator", initMoodGenerator);
    visitor.Field("maxMoodGenerator", maxMoodGenerator);
    visitor.Field("ordersCountGenerator", ordersCountGenerator);
    visitor.Field("ordersGenerator", ordersGenerator);
    visitor.Field("luggageServiceExceptionString", luggageServiceExceptionString);
    visitor.Field("CurrentLocation", CurrentLocation);
}

void BalanceGenerator::Reflect(engine::Reflection<BalanceGenerator>& r) {
    r.Add(engine::Method("GenerateListOfCustomers", &BalanceGenerator::GenerateListOfCustomers));
    r.Add(engine::Method("SaveBalance", &BalanceGenerator::SaveBalance));
    r.Add(engine::Method("Clear", &BalanceGenerator::Clear));
}

void BalanceGenerator::OnCreated() {
    if (createButton) createButton->onClick.AddListener<&BalanceGenerator::GenerateListOfCustomers>(this);
    if (saveButton) saveButton->onClick.AddListener<&BalanceGenerator::SaveBalance>(this);
}

// The type name is part of the text, so it also ends up in the name of the saved file.
std::string BalanceGenerator::LocationText(const Location* location) {
    if (location == nullptr) return {};
    return location->GetName() + " (" + location->TypeName() + ")";
}

// Throws NumberFormatError through GetOrderString when a weight cannot be read, so callers need a
// try block. A draw without a winner leaves the customer as it was.
void BalanceGenerator::DrawOrder(GCustomer& customer) const {
    if (!ordersGenerator) return;
    const std::optional<std::string> order = ordersGenerator->GetOrderString();
    if (!order) return;
    // An order the customer already has is dropped, not drawn again: three draws giving A, B, A
    // leave two orders.
    if (std::find(customer.Orders.begin(), customer.Orders.end(), *order) == customer.Orders.end())
        customer.Orders.push_back(*order);
    // Checked even when the order was a duplicate; the flag is set here and never taken back.
    if (*order == luggageServiceExceptionString) customer.Luggage = 1;
}

// With customers present, the count, time, mood and table fields are not read again; changes to
// them take effect only after Clear.
void BalanceGenerator::GenerateListOfCustomers() {
    if (!customers.empty()) {
        UpdateCustomersOrders();
        return;
    }
    // Drawn into a list of its own: a field that is no whole number stops the step with nothing made.
    std::vector<GCustomer> drawn;
    try {
        const int count = Balancing::ParseWholeNumber(customersCount, "customersCount");
        const int time = Balancing::ParseWholeNumber(levelTime, "levelTime");
        for (int i = 0; i < count; ++i) {
            GCustomer customer;
            // Whole-number division spaces the arrivals: time 100 and count 3 give a step of 33,
            // so 0, 33 and 66. A count of zero or less never enters the loop, so nothing is
            // divided by zero.
            customer.Time = i * (time / count);
            customer.SmcType = smcGeneratorPanel ? smcGeneratorPanel->GetRandomValue() : 0;
            customer.SpawnPoint = spawnGeneratorPanel ? spawnGeneratorPanel->GetRandomValue() : 0;
            customer.InitMood = initMoodGenerator ? initMoodGenerator->GetValue() : 0;
            customer.MaxMood = maxMoodGenerator ? maxMoodGenerator->GetValue() : 0;
            const int orderDraws = ordersCountGenerator ? ordersCountGenerator->GetValue() : 0;
            // This is the number of draws, not of orders; duplicates and draws without a winner
            // make the list shorter.
            for (int k = 0; k < orderDraws; ++k) DrawOrder(customer);
            drawn.push_back(std::move(customer));
        }
    } catch (const NumberFormatError& error) {
        ReportNumberFormat(error);
        return;
    }
    customers = std::move(drawn);
    UpdateCustomerContainer();
}

// Works on a copy, since a weight that fails to parse would otherwise leave some customers with an
// extra order and others without.
void BalanceGenerator::UpdateCustomersOrders() {
    std::vector<GCustomer> updated = customers;
    try {
        for (GCustomer& customer : updated) DrawOrder(customer);
    } catch (const NumberFormatError& error) {
        ReportNumberFormat(error);
        return;
    }
    customers = std::move(updated);
    UpdateCustomerContainer();
}

// Rebuilds all rows from `customers`, so text typed into a row is lost. The old pointers are
// dropped together with their objects, and the height follows the rows really created, not the
// customer count.
void BalanceGenerator::UpdateCustomerContainer() {
    for (CustomerInfo* row : customerInfos)
        if (row) engine::Destroy(row->GetSceneObject());
    customerInfos.clear();
    engine::Transform* parent = customersContainer ? customersContainer->GetTransform() : nullptr;
    if (customerInfoTemplate) {
        for (const GCustomer& customer : customers) {
            CustomerInfo* row = engine::Instantiate(customerInfoTemplate);
            if (!row) continue;
            row->Init(parent, customer);
            customerInfos.push_back(row);
        }
    }
    Balancing::ResizeContainer(customersContainer, customerInfos.size());
}

void BalanceGenerator::Clear() {
    for (CustomerInfo* row : customerInfos)
        if (row) engine::Destroy(row->GetSceneObject());
    customerInfos.clear();
    customers.clear();
}

// A customer at time 33 with type 2, spawn point 1, moods 3 and 5 and the single order A.B becomes
// 33, 2, 1, 3, 5, 0, 0, 0, A.B, each followed by a tab. The order of the values in the braces is
// the column order of the file. `balance` is cleared first, so repeated calls do not pile up.
std::string BalanceGenerator::GenerateBalanceString() {
    balance.clear();
    for (const GCustomer& c : customers) {
        for (int value : {c.Time, c.SmcType, c.SpawnPoint, c.InitMood, c.MaxMood, c.Luggage, c.MC, c.MCount})
            balance += std::to_string(value) + "\t";
        for (const std::string& order : c.Orders) balance += order + "\t";
        balance += "\r\n";
    }
    return balance;
}

void BalanceGenerator::SaveBalance() {
    const std::string locationName = CurrentLocation ? CurrentLocation->GetName() : "";
    // The name becomes part of a path, so it is checked before the path is built.
    ENGINE_FAIL_IF(UnsafeFileNamePart(locationName),
                   "BalanceGenerator: the location name '" + locationName +
                       "' holds a path separator or \"..\"; no balance file is written");
    // `savePath` is joined without a separator and must end in one. A location named Beach gives
    // "balance_Beach (Location).txt"; without a location the name is "balance_.txt".
    const std::string path = savePath + "balance_" + LocationText(CurrentLocation) + Extention;
    engine::Debug::Log("Balance saved to path:'" + path + "'");
    GenerateBalanceString();
    engine::TextFileWriter().Write(path, balance, "BalanceGenerator: the balance file");
}

// ---- CustomerInfo

void CustomerInfo::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("time", time);
    visitor.Field("smcType", smcType);
    visitor.Field("spawnPoint", spawnPoint);
    visitor.Field("minMood", minMood);
    visitor.Field("maxMood", maxMood);
    visitor.Field("luggage", luggage);
    visitor.Field("mc", mc);
    visitor.Field("mcCount", mcCount);
    visitor.Field("orders", orders);
    visitor.Field("rect", rect);
    visitor.Field("Go", Go);
}

void CustomerInfo::Init(engine::Transform* parent, const BalanceGenerator::GCustomer& customer) {
    Balancing::PlaceRow(rect, parent);
    const auto show = [](engine::InputField* field, int value) {
        if (field) field->SetText(std::to_string(value));
    };
    show(time, customer.Time);
    show(smcType, customer.SmcType);
    show(spawnPoint, customer.SpawnPoint);
    show(minMood, customer.InitMood);
    show(maxMood, customer.MaxMood);
    show(luggage, customer.Luggage);
    show(mc, customer.MC);
    show(mcCount, customer.MCount);
    if (orders) {
        // Starts from the text already in the template's field, so a label there stays in front;
        // orders A and B add "A; B; ".
        std::string text = orders->text();
        for (const std::string& order : customer.Orders) text += order + "; ";
        orders->SetText(text);
    }
}

#endif
