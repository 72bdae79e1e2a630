#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

// Interface elements that adapt to the screen's shape once, on their first frame: each holds one entry per
// screen shape and applies the entry whose width / height ratio is nearest the screen's (the earlier entry
// on a tie). A component with no entries applies nothing and writes an error line.

// Places and sizes its rectangle.
class AspectRatioUIRectTransformer : public engine::Component {
public:
    ENGINE_TYPE(AspectRatioUIRectTransformer, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    struct AspectRatioTransformInfo {
        bool applyable = true;
        int screenWidth = 0;
        int screenHeight = 0;
        glm::vec3 anchoredPosition{0.0f};  // x and y are used
        glm::vec2 size{0.0f};
        float AspectRatio() const;
        void Describe(engine::FieldVisitor& visitor);
    };
    std::vector<AspectRatioTransformInfo> resizeInfos;

    // None when there are no entries.
    const AspectRatioTransformInfo* GetNearestResizeInfo(float screenRatio) const;
    void ApplyResize();
};

// Sizes its rectangle, or switches its object off.
class AspectRatioUIResizer : public engine::Component {
public:
    ENGINE_TYPE(AspectRatioUIResizer, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    struct AspectRatioResizeInfo {
        int screenWidth = 0;
        int screenHeight = 0;
        float width = 0.0f;  // with height: the size, unless either is 0
        float height = 0.0f;
        bool hidden = false;
        float AspectRatio() const;
        void Describe(engine::FieldVisitor& visitor);
    };
    std::vector<AspectRatioResizeInfo> resizeInfos;

    const AspectRatioResizeInfo* GetNearestResizeInfo(float screenRatio) const;
    void ApplyResize();
};

// Sets its transform's local position, rotation and scale.
class AspectRatioUITransformer : public engine::Component {
public:
    ENGINE_TYPE(AspectRatioUITransformer, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    struct AspectRatioTransformInfo {
        bool applyable = true;
        int screenWidth = 0;
        int screenHeight = 0;
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScale{1.0f};
        float AspectRatio() const;
        void Describe(engine::FieldVisitor& visitor);
    };
    std::vector<AspectRatioTransformInfo> resizeInfos;

    const AspectRatioTransformInfo* GetNearestResizeInfo(float screenRatio) const;
    void ApplyResize();
};
