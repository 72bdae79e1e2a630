#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/TextAnchor.h"
#include "engine/TypeInfo.h"

namespace engine {

class RectTransform;

// Space kept free inside a layout's rectangle, in canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    void Describe(FieldVisitor& visitor);
    bool operator==(const RectOffset&) const = default;
};

// Something that knows the size it would like (a layout from its children; texts their own).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual glm::vec2 PreferredSize() const = 0;
};

// Places the active children that have a RectTransform, in sibling order, inside its rectangle less the
// padding. It lays them out when enabled and at once through Rebuild; in the presentation phase only when
// something it reads changed since it last placed them (its settings, its rectangle, the children laid
// out, their rectangles or positions), since placing the same children again gives the same result. A
// disabled layout leaves its children where they are.
class LayoutGroup : public Component, public ILayoutElement {
public:
    ENGINE_TYPE(LayoutGroup, Component)
    void Describe(FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Rebuild();
    // Rebuild, when anything the placement reads differs from what the last placement left.
    void RebuildIfChanged();

protected:
    // The active children with a rectangle, in order, in a list the layout keeps (refilled by each call, so
    // a layout pass allocates nothing once the lists have grown).
    const std::vector<RectTransform*>& LaidOutChildren() const;
    size_t LaidOutCount() const;
    // The offset along an axis that `alignment` gives content of `used` in `available` (0 start, 1 end).
    static glm::vec2 AlignmentFraction(TextAnchor alignment);
    // Puts `child` with its top left corner at `topLeft` (from the rectangle's top left, y down) at `size`.
    void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const;
    virtual void Arrange() {}
    // The settings of the arrangement beyond padding and alignment, as numbers compared between passes.
    using ArrangedSettings = std::array<float, 6>;
    virtual ArrangedSettings ArrangeSettings() const { return {}; }

private:
    // What the last placement read and left: the layout's settings and rectangle, and each child laid out
    // with its rectangle and position as placed. Rectangles are told apart by their cache stamps, which
    // change whenever a rectangle is worked out again.
    struct PlacedChild {
        const RectTransform* rect;
        uint64_t stamp;
        glm::vec2 position;
    };
    struct Placement {
        bool made = false;
        RectOffset padding;
        TextAnchor childAlignment = TextAnchor::UpperLeft;
        ArrangedSettings settings{};
        uint64_t stamp = 0;
        std::vector<PlacedChild> children;
    };
    bool PlacementCurrent() const;
    void KeepPlacement();
    mutable std::vector<RectTransform*> laidOut;
    Placement placement;
};

// Children one after the other along x (horizontal) or y (vertical, top down), each at its own size.
class LinearLayout : public LayoutGroup {
public:
    ENGINE_TYPE(LinearLayout, LayoutGroup)
    void Describe(FieldVisitor& visitor) override;
    float spacing = 0.0f;
    glm::vec2 PreferredSize() const override;

protected:
    explicit LinearLayout(bool vertical) : vertical(vertical) {}
    void Arrange() override;
    ArrangedSettings ArrangeSettings() const override;

private:
    bool vertical;
};

class HorizontalLayout : public LinearLayout {
public:
    ENGINE_TYPE(HorizontalLayout, LinearLayout)
    HorizontalLayout() : LinearLayout(false) {}
};

class VerticalLayout : public LinearLayout {
public:
    ENGINE_TYPE(VerticalLayout, LinearLayout)
    VerticalLayout() : LinearLayout(true) {}
};

// Children in cells of `cellSize`, row by row from the top left; the number of columns or rows is fixed,
// or as many columns as fit the width.
class GridLayout : public LayoutGroup {
public:
    ENGINE_TYPE(GridLayout, LayoutGroup)
    void Describe(FieldVisitor& visitor) override;

    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    glm::vec2 PreferredSize() const override;
    // Columns and rows for `count` children.
    glm::ivec2 GridShape(int count) const;

protected:
    void Arrange() override;
    ArrangedSettings ArrangeSettings() const override;
};

// Sizes its rectangle to the preferred size of the layout element on the same object, along the axes
// asked for; when enabled, in the presentation phase, and at once through Rebuild.
class ContentSizeFitter : public Component {
public:
    ENGINE_TYPE(ContentSizeFitter, Component)
    void Describe(FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Rebuild();
};

// Lays out `layouts` and sizes by `fitters`, innermost first.
void RunLayoutPass(const std::vector<LayoutGroup*>& layouts, const std::vector<ContentSizeFitter*>& fitters);
// Brings the layouts and fitters of `rect` and everything under it up to date now, innermost first.
void RebuildLayout(RectTransform* rect);

}  // namespace engine
