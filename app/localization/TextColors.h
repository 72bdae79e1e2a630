#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Color.h"
#include "engine/TypeInfo.h"

namespace KTN {

// The colours the localization's colour markup names.
class TextColors : public engine::Asset {
public:
    ENGINE_TYPE(TextColors, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    struct ColorName {
        void Describe(engine::FieldVisitor& visitor);

        std::string Name;
        engine::Color Color;
    };

    // The first colour of that name as eight upper-case hexadecimal digits (red, green, blue, alpha);
    // "FFFFFF" when none has that name.
    std::string GetRGB(std::string_view name) const;

    std::vector<ColorName> colorNames;
};

}  // namespace KTN
