#include "level/hints/TextLineLimitFitter.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

void TextLineLimitFitter::Describe(engine::FieldVisitor& visitor) {
    engine::Component::Describe(visitor);
    visitor.Field("sourceText", sourceText);
    visitor.Field("destinationText", destinationText);
    visitor.Field("lines", lines);
}

void TextLineLimitFitter::SetText(const std::string& text) {
    engine::RichText* source = sourceText.Get();
    engine::RichText* destination = destinationText.Get();
    if (source == nullptr || destination == nullptr) {
        engine::Debug::LogError("TextLineLimitFitter on '" + GetSceneObject()->GetName() + "': " +
                                (source == nullptr ? "sourceText" : "destinationText") + " is not set");
        if (destination != nullptr) destination->text = text;
        return;
    }
    auto* sourceRect = source->GetComponent<engine::RectTransform>();
    source->text = text;
    source->UpdateLayout();
    if (sourceRect != nullptr) {
        // Widening stops once a box as wide as the whole text on one line would not lower the count: only
        // forced line breaks are left then, and no width can fit them.
        const float unwrapped = source->PreferredSize().x;
        while (source->lineCount() > lines && sourceRect->sizeDelta.x < unwrapped) {
            sourceRect->sizeDelta.x += kWidthStep;
            source->UpdateLayout();
        }
    }
    destination->text = text;
    if (auto* destinationRect = destination->GetComponent<engine::RectTransform>();
        destinationRect && sourceRect)
        destinationRect->sizeDelta = sourceRect->sizeDelta;
}
