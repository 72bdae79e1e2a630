#pragma once
#include <string>
#include <vector>

namespace engine {
class FieldVisitor;
}

// One entry of the credits: a localization key for its title and the names under it (not localized).
struct CreditInfo {
    void Describe(engine::FieldVisitor& visitor);
    std::string CreditLocaKey;
    std::vector<std::string> Names;
};
