#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class RichText;
}  // namespace engine

// Keeps a text within a number of lines by widening its box in steps of 100 units: the text is measured in
// `sourceText`, then shown in `destinationText` at the measured size.
class TextLineLimitFitter : public engine::Component {
public:
    ENGINE_TYPE(TextLineLimitFitter, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void SetText(const std::string& text);

    static constexpr float kWidthStep = 100.0f;

    engine::Ref<engine::RichText> sourceText;
    engine::Ref<engine::RichText> destinationText;
    int lines = 2;
};
