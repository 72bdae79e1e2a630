#pragma once
// Development builds only: the balancing screen is a level designer's tool.
#if GAME_DEVELOPMENT
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
class SceneObject;
class Transform;
template <class T>
struct Reflection;
}  // namespace engine
class CustomerInfo;
class FromToInputGenerator;
class Location;
class OrdersGenerator;
class SmcGeneratorPanel;

// The level designer's draft of a level's customer list: drawn from weighted orders, tables and ranges,
// previewed as rows and saved as a tab-separated text file named after the location.
class BalanceGenerator : public engine::Component {
public:
    ENGINE_TYPE(BalanceGenerator, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<BalanceGenerator>& r);
    void OnCreated() override;

    // One generated customer; `MC` and `MCount` are never drawn.
    struct GCustomer {
        int Time = 0;
        int SmcType = 0;
        int SpawnPoint = 0;
        int InitMood = 0;
        int MaxMood = 0;
        int Luggage = 0;
        int MC = 0;
        int MCount = 0;
        std::vector<std::string> Orders;
    };

    static constexpr const char* Extention = ".txt";

    // The create button: draws the customers, or, when there are some, one more order for each.
    void GenerateListOfCustomers();
    // The save button: writes the balance file of the current location inside `savePath`.
    void SaveBalance();
    void Clear();
    // The file content: per customer its eight numbers and its orders, each tab-terminated, then CRLF.
    std::string GenerateBalanceString();
    void UpdateCustomersOrders();
    void UpdateCustomerContainer();
    // "<name> (Location)", the location's text form; empty without one.
    static std::string LocationText(const Location* location);

    std::string savePath = "Assets/GeneratedBalance/";
    engine::Button* createButton = nullptr;
    engine::Button* saveButton = nullptr;
    engine::RectTransform* customersContainer = nullptr;
    engine::InputField* levelTime = nullptr;
    engine::InputField* customersCount = nullptr;
    CustomerInfo* customerInfoTemplate = nullptr;
    SmcGeneratorPanel* smcGeneratorPanel = nullptr;
    SmcGeneratorPanel* spawnGeneratorPanel = nullptr;
    FromToInputGenerator* initMoodGenerator = nullptr;
    FromToInputGenerator* maxMoodGenerator = nullptr;
    FromToInputGenerator* ordersCountGenerator = nullptr;
    OrdersGenerator* ordersGenerator = nullptr;
    std::string luggageServiceExceptionString;
    std::vector<GCustomer> customers;
    std::string balance;
    std::vector<CustomerInfo*> customerInfos;
    Location* CurrentLocation = nullptr;

private:
    // One order draw for the customer: a new order is appended; the luggage order sets `Luggage`.
    void DrawOrder(GCustomer& customer) const;
};

// One preview row of a generated customer; edits in it are never read back.
class CustomerInfo : public engine::Component {
public:
    ENGINE_TYPE(CustomerInfo, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(engine::Transform* parent, const BalanceGenerator::GCustomer& customer);

    engine::InputField* time = nullptr;
    engine::InputField* smcType = nullptr;
    engine::InputField* spawnPoint = nullptr;
    engine::InputField* minMood = nullptr;
    engine::InputField* maxMood = nullptr;
    engine::InputField* luggage = nullptr;
    engine::InputField* mc = nullptr;
    engine::InputField* mcCount = nullptr;
    engine::InputField* orders = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::SceneObject* Go = nullptr;
};

#endif
