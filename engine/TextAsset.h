#pragma once
#include <string>

#include "engine/Asset.h"

namespace engine {

// A text file kept as an asset (a table, a script): its whole text.
class TextAsset : public Asset {
public:
    ENGINE_TYPE(TextAsset, Asset)
    void Describe(FieldVisitor& visitor) override;

    std::string text;
};

}  // namespace engine
