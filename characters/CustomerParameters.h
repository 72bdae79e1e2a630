#pragma once
#include <vector>

namespace engine {
class FieldVisitor;
}
class StationParameters;

// One scheduled customer of a level, edited inside the level's customer list.
class CustomerParameters {
public:
    // One order of the customer: the station kind it asks for.
    struct Order {
        StationParameters* station = nullptr;
        void Describe(engine::FieldVisitor& visitor);
    };

    void Describe(engine::FieldVisitor& visitor);

    // Whether any order's station kind is served by persistent customers.
    bool IsPersistant() const;

    // Absolute level milliseconds of the customer's arrival.
    int time = 0;
    std::vector<Order> orderList;
};
