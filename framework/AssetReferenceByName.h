#pragma once
#include <string>

namespace engine {
class FieldVisitor;
}

namespace KTN {

// A settings asset named by its name and guid; comparisons by name need no loaded asset.
struct AssetReferenceByName {
    void Describe(engine::FieldVisitor& visitor);

    std::string name;
    std::string guid;
};

}  // namespace KTN
