#pragma once
#include <string>

// The identifier under which the attribution client knows this installation: a random number drawn once
// and kept in the stored settings (globally, not per profile) under "customer id".
class CustomerManager {
public:
    static CustomerManager& Instance();
    // The stored text; drawn in [0, 2147483647) and stored (without a flush) at the first read.
    std::string CustomerID() const;

    static constexpr const char* customerIdKey = "customer id";
};
