/*
 * Arranges child rectangles in lines or grids and sizes rectangles to fit their content. A rebuild
 * runs the subclass's Arrange, which measures the children, turns the alignment into a starting
 * offset and hands each child to Place; the result is then recorded so that a later pass can skip
 * a layout whose inputs still match. RunLayoutPass drives this for many components at once,
 * deepest first, because an outer layout reads the sizes that inner ones and fitters have just
 * set. Arrange and KeepPlacement use the RectTransform unchecked, so they must be reached through
 * Rebuild, which tests for it.
 */
#include "engine/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Bytes.h"
#include "engine/FieldVisitor.h"
#include "engine/InterfaceRegistry.h"
#include "engine/RectTransform.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// Counts the ancestors of the component's transform: 0 for a root, 2 for a grandchild of one. A
// component without a transform also gives 0.
int Depth(const Component* component) {
    int depth = 0;
    for (const Transform* t = component->GetTransform(); t && t->GetParent(); t = t->GetParent()) ++depth;
    return depth;
}
}  // namespace

void RectOffset::Describe(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
}

void LayoutGroup::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("padding", padding);
    v.Field("childAlignment", childAlignment);
}

void LayoutGroup::OnEnabled() {
    InterfaceRegistry::Enlist(&InterfaceRegistry::layouts, static_cast<LayoutGroup*>(this));
    Rebuild();
}

void LayoutGroup::OnDisabled() {
    InterfaceRegistry::Delist(&InterfaceRegistry::layouts, static_cast<LayoutGroup*>(this));
}

// KeepPlacement has to follow Arrange: it records the stamps and positions that the placement
// produced. Recorded earlier, they would differ from the placed children and the next
// RebuildIfChanged would arrange again for nothing.
void LayoutGroup::Rebuild() {
    if (!IsActiveAndEnabled() || !GetComponent<RectTransform>()) return;
    Arrange();
    KeepPlacement();
}

void LayoutGroup::RebuildIfChanged() {
    if (!IsActiveAndEnabled() || PlacementCurrent()) return;
    Rebuild();
}

namespace {
// Calls `laid` with each active child's rectangle, in order.
template <class Laid>
void ForLaidOut(const SceneObject& object, Laid&& laid) {
    // Tests the child's own active flag and passes over children without a RectTransform.
    // Measuring, placing and change detection all go through this walk, so they agree on which
    // children count and in what order.
    for (Transform* child : object.GetTransform()->Children())
        if (SceneObject* o = child->GetSceneObject(); o->ActiveSelf())
            if (RectTransform* rect = o->GetComponent<RectTransform>()) laid(rect);
}
}  // namespace

// The returned reference is to the one list this layout owns, and the next call clears and refills
// it. Don't hold it across code that changes which children are laid out.
const std::vector<RectTransform*>& LayoutGroup::LaidOutChildren() const {
    laidOut.clear();
    ForLaidOut(*GetSceneObject(), [this](RectTransform* rect) { laidOut.push_back(rect); });
    return laidOut;
}

// Counts without touching the kept list, so it can be called while a caller is still using the
// result of LaidOutChildren.
size_t LayoutGroup::LaidOutCount() const {
    size_t count = 0;
    ForLaidOut(*GetSceneObject(), [&count](RectTransform*) { ++count; });
    return count;
}

bool LayoutGroup::PlacementCurrent() const {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!placement.made || !own || placement.padding != padding ||
        placement.childAlignment != childAlignment || placement.settings != ArrangeSettings() ||
        placement.stamp != own->rectStamp())
        return false;
    // The children in order, compared as they are met: a pointer is only compared, never followed, until
    // it matched the one placed (which may have gone since).
    size_t at = 0;
    bool same = true;
    ForLaidOut(*GetSceneObject(), [&](const RectTransform* rect) {
        // The walk can't be stopped early, so after the first difference the remaining children
        // are just passed over.
        if (!same) return;
        // A child beyond the recorded ones: with two placed and three present, the third ends the
        // match here and the list is not read past its end.
        if (at == placement.children.size()) {
            same = false;
            return;
        }
        const PlacedChild& placed = placement.children[at++];
        const Transform* transform = rect->GetTransform();
        same = placed.rect == rect && placed.stamp == rect->rectStamp() &&
               SameBits(placed.position, glm::vec2(transform->localPosition));
    });
    // Catches children missing from the end: with three placed and two present, both may match,
    // but at stops at 2.
    return same && at == placement.children.size();
}

void LayoutGroup::KeepPlacement() {
    placement.made = true;
    placement.padding = padding;
    placement.childAlignment = childAlignment;
    placement.settings = ArrangeSettings();
    placement.stamp = GetComponent<RectTransform>()->rectStamp();
    placement.children.clear();
    ForLaidOut(*GetSceneObject(), [this](const RectTransform* rect) {
        placement.children.push_back(
            {rect, rect->rectStamp(), glm::vec2(rect->GetTransform()->localPosition)});
    });
}

// Relies on the anchors being numbered row by row, three to a row. Index 5 is column 2 of row 1
// and gives (1, 0.5): the far end across, the middle down.
glm::vec2 LayoutGroup::AlignmentFraction(TextAnchor alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2.0f, static_cast<float>(index / 3) / 2.0f};
}

// Both anchors go to the parent's top left corner, so sizeDelta is the whole size and y must be
// negated, as it grows upwards there. The pivot is what gets positioned: topLeft (10, 20), size
// (100, 40) and a centred pivot give (60, -40).
void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const {
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    child.SetAnchoredPosition(
        {topLeft.x + child.pivot.x * size.x, -topLeft.y - (1.0f - child.pivot.y) * size.y});
}

void LinearLayout::Describe(FieldVisitor& v) {
    LayoutGroup::Describe(v);
    v.Field("spacing", spacing);
}

// Adds the sizes along the line and takes the largest across it. Widths 30 and 50 with spacing 5
// and 10 of padding on each side give 30 + 50 + 5 + 20 = 105.
glm::vec2 LinearLayout::PreferredSize() const {
    const int along = vertical ? 1 : 0, across = 1 - along;
    glm::vec2 size(0.0f);
    const auto& children = LaidOutChildren();
    for (const RectTransform* child : children) {
        const glm::vec2 own = child->rect().size();
        size[along] += own[along];
        size[across] = std::max(size[across], own[across]);
    }
    // The empty test matters because size() - 1 is unsigned and would wrap to a huge count.
    // Without children the result is the padding alone.
    if (!children.empty()) size[along] += spacing * static_cast<float>(children.size() - 1);
    return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

// Whatever Arrange reads besides padding, alignment and rectangles belongs in this list; a setting
// left out could change without RebuildIfChanged noticing. Unused places stay zero.
LayoutGroup::ArrangedSettings LinearLayout::ArrangeSettings() const {
    return {spacing, vertical ? 1.0f : 0.0f};
}

void LinearLayout::Arrange() {
    const int along = vertical ? 1 : 0, across = 1 - along;
    const Rect area = GetComponent<RectTransform>()->rect();
    const glm::vec2 inner =
        area.size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    const glm::vec2 used =
        PreferredSize() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    const glm::vec2 align = AlignmentFraction(childAlignment);
    // The free space is shared out by the alignment: 200 inside, 85 used and a fraction of 0.5
    // start at 57.5. Content larger than the space gives a negative start when centred, so it
    // sticks out equally at both ends.
    float at = (inner[along] - used[along]) * align[along];
    for (RectTransform* child : LaidOutChildren()) {
        const glm::vec2 size = child->rect().size();
        glm::vec2 topLeft;
        topLeft[along] = at;
        // Across the line each child is aligned by its own size, not by that of the largest.
        topLeft[across] = (inner[across] - size[across]) * align[across];
        Place(*child, topLeft + glm::vec2(padding.left, padding.top), size);
        at += size[along] + spacing;
    }
}

void GridLayout::Describe(FieldVisitor& v) {
    LayoutGroup::Describe(v);
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("constraint", constraint);
    v.Field("constraintCount", constraintCount);
}

glm::ivec2 GridLayout::GridShape(int count) const {
    if (count <= 0) return {0, 0};
    // A count of zero or less from the settings is taken as 1, which keeps the divisions below
    // valid.
    const int fixed = std::max(1, constraintCount);
    int columns;
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up, so 7 children in 3 rows need 3 columns. The sum is made in 64 bits because a
        // very large constraintCount would overflow an int.
        columns = static_cast<int>((static_cast<int64_t>(count) + fixed - 1) / fixed);
    } else {
        const RectTransform* rect = GetComponent<RectTransform>();
        const float width =
            (rect ? rect->rect().width : 0.0f) - static_cast<float>(padding.left + padding.right);
        // n columns take n steps less one spacing, hence the spacing added to the width below:
        // width 320, cells of 100 and spacing 10 give 330 / 110 = 3. A step that isn't positive
        // puts all children in one row.
        const float step = cellSize.x + spacing.x;
        // Taken within 1..count before it becomes an int: sizes from a file can make it any float.
        const float fits = step > 0.0f ? std::floor((width + spacing.x) / step) : static_cast<float>(count);
        columns = fits >= static_cast<float>(count) ? count : fits >= 1.0f ? static_cast<int>(fits) : 1;
    }
    // Three children with five fixed columns make a grid of three, so alignment works on the cells
    // in use.
    columns = std::min(columns, count);
    return {columns, (count + columns - 1) / columns};
}

glm::vec2 GridLayout::PreferredSize() const {
    const glm::ivec2 shape = GridShape(static_cast<int>(LaidOutCount()));
    glm::vec2 size(0.0f);
    for (int axis = 0; axis < 2; ++axis)
        if (shape[axis] > 0) size[axis] = shape[axis] * cellSize[axis] + (shape[axis] - 1) * spacing[axis];
    return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

LayoutGroup::ArrangedSettings GridLayout::ArrangeSettings() const {
    return {cellSize.x,
            cellSize.y,
            spacing.x,
            spacing.y,
            static_cast<float>(constraint),
            static_cast<float>(constraintCount)};
}

void GridLayout::Arrange() {
    // none
    const auto& children = LaidOutChildren();  // PreferredSize below only counts them
    const glm::ivec2 shape = GridShape(static_cast<int>(children.size()));
    const Rect area = GetComponent<RectTransform>()->rect();
    const glm::vec2 pad(padding.left + padding.right, padding.top + padding.bottom);
    const glm::vec2 used = PreferredSize() - pad;
    const glm::vec2 start =
        (area.size() - pad - used) * AlignmentFraction(childAlignment) + glm::vec2(padding.left, padding.top);
    // With no children shape.x is 0, but the loop then never runs, so nothing is divided by it.
    // With 3 columns, child 4 lands in column 1 of row 1.
    for (size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 cell(static_cast<float>(static_cast<int>(i) % shape.x),
                             static_cast<float>(static_cast<int>(i) / shape.x));
        Place(*children[i], start + cell * (cellSize + spacing), cellSize);
    }
}

void ContentSizeFitter::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("horizontalFit", horizontalFit);
    v.Field("verticalFit", verticalFit);
}

void ContentSizeFitter::OnEnabled() {
    InterfaceRegistry::Enlist(&InterfaceRegistry::fitters, this);
    Rebuild();
}

void ContentSizeFitter::OnDisabled() {
    InterfaceRegistry::Delist(&InterfaceRegistry::fitters, this);
}

void ContentSizeFitter::Rebuild() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || !IsActiveAndEnabled()) return;
    const ILayoutElement* element = nullptr;
    for (const auto& component : GetSceneObject()->Components())
        if ((element = dynamic_cast<const ILayoutElement*>(component.get())) && component->IsEnabled()) break;
    if (!element) return;
    // Both axes come from this one reading, made before the rectangle changes. A flexible grid
    // therefore reports the height for the columns that fitted the earlier width.
    const glm::vec2 preferred = element->PreferredSize();
    if (horizontalFit == FitMode::PreferredSize)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (verticalFit == FitMode::PreferredSize)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

void RunLayoutPass(const std::vector<LayoutGroup*>& layouts, const std::vector<ContentSizeFitter*>& fitters) {
    // Innermost first, so that an outer layout places children already sized; on one object the fitter
    // sizes the rectangle before its layout arranges the children in it.
    struct Item {
        int depth;
        bool fitter;
        Component* component;
        size_t index;  // breaks ties in the order listed, as a stable sort would, without its buffer
    };
    // One list kept for every pass; a pass started from inside another (a rebuild that rebuilds) has its own.
    static std::vector<Item> kept;
    static bool keptInUse = false;
    std::vector<Item> own;
    // Only the pass that found the list free uses it and gives it back. If an inner pass cleared
    // the flag, a further one could refill the list while the outer pass is still walking it.
    const bool keeps = !keptInUse;
    std::vector<Item>& items = keeps ? kept : own;
    struct Release {
        bool keeps;
        // Runs on every way out, including an exception from a rebuild.
        ~Release() {
            if (keeps) keptInUse = false;
        }
    } release{keeps};
    keptInUse = true;
    items.clear();
    items.reserve(layouts.size() + fitters.size());
    for (LayoutGroup* layout : layouts) items.push_back({Depth(layout), false, layout, items.size()});
    for (ContentSizeFitter* fitter : fitters) items.push_back({Depth(fitter), true, fitter, items.size()});
    // A layout at depth 1 with a fitter and a layout both at depth 2 run as fitter, inner layout,
    // outer layout.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.fitter != b.fitter) return a.fitter > b.fitter;
        return a.index < b.index;
    });
    for (const Item& item : items) {
        // Fitters are rebuilt every time, while a layout first compares its record, which shows it
        // the rectangles resized earlier in this pass.
        if (item.fitter)
            static_cast<ContentSizeFitter*>(item.component)->Rebuild();
        else
            static_cast<LayoutGroup*>(item.component)->RebuildIfChanged();
    }
}

// Layouts above rect are left alone, even if sizes changed here affect them.
void RebuildLayout(RectTransform* rect) {
    if (!rect) return;
    SceneObject* top = rect->GetSceneObject();
    RunLayoutPass(top->GetComponentsInChildren<LayoutGroup>(),
                  top->GetComponentsInChildren<ContentSizeFitter>());
}

}  // namespace engine
