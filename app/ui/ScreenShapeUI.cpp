/*
 * Fits interface elements to the screen's shape by picking one entry from a list and writing it to
 * the object. On the first frame ApplyResize calls ForScreen, which turns the screen size into a
 * ratio and asks the component's GetNearestResizeInfo, and that hands over to the Nearest
 * template. The three components share this path and differ in what they write at the end.
 */
#include "app/ui/ScreenShapeUI.h"

#include <cmath>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace {

// The casts keep the fraction: 1920 x 1080 gives 1.78, where whole numbers would give 1. An entry
// needs a height other than 0, as 0 / 0 is not a number and makes the comparisons in Nearest
// false.
float Ratio(int width, int height) {
    return static_cast<float>(width) / static_cast<float>(height);
}

// For a 1.78 screen, entries of 1.33, 1.6 and 2.17 lie 0.45, 0.18 and 0.39 away, so the second is
// taken. The result points into the list and holds only until the list changes.
template <class Entry>
const Entry* Nearest(const std::vector<Entry>& entries, float screenRatio) {
    const Entry* nearest = nullptr;
    for (const Entry& entry : entries)
        if (!nearest ||
            std::abs(entry.AspectRatio() - screenRatio) < std::abs(nearest->AspectRatio() - screenRatio))
            nearest = &entry;
    return nearest;
}

// The entry for the current screen; none, with an error line, when the component has no entries.
template <class Component>
auto ForScreen(const Component& component) {
    const auto* entry =
        component.GetNearestResizeInfo(Ratio(engine::Screen::width(), engine::Screen::height()));
    if (!entry)
        engine::Debug::LogError(std::string(component.TypeName()) + " on " +
                                component.GetSceneObject()->GetName() + ": no resizeInfos entry to apply");
    return entry;
}

template <class Entry>
void DescribeShape(engine::FieldVisitor& v, Entry& entry) {
    v.Field("screenWidth", entry.screenWidth);
    v.Field("screenHeight", entry.screenHeight);
}

}  // namespace

float AspectRatioUIRectTransformer::AspectRatioTransformInfo::AspectRatio() const {
    return Ratio(screenWidth, screenHeight);
}
// Comes from the screen the entry is meant for, not from width and height, which are the size it
// gives.
float AspectRatioUIResizer::AspectRatioResizeInfo::AspectRatio() const {
    return Ratio(screenWidth, screenHeight);
}
float AspectRatioUITransformer::AspectRatioTransformInfo::AspectRatio() const {
    return Ratio(screenWidth, screenHeight);
}

void AspectRatioUIRectTransformer::AspectRatioTransformInfo::Describe(engine::FieldVisitor& v) {
    v.Field("applyable", applyable);
    DescribeShape(v, *this);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("size", size);
}

void AspectRatioUIResizer::AspectRatioResizeInfo::Describe(engine::FieldVisitor& v) {
    DescribeShape(v, *this);
    v.Field("width", width);
    v.Field("height", height);
    v.Field("hidden", hidden);
}

void AspectRatioUITransformer::AspectRatioTransformInfo::Describe(engine::FieldVisitor& v) {
    v.Field("applyable", applyable);
    DescribeShape(v, *this);
    v.Field("localPosition", localPosition);
    v.Field("localRotation", localRotation);
    v.Field("localScale", localScale);
}

void AspectRatioUIRectTransformer::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("resizeInfos", resizeInfos);
}
void AspectRatioUIResizer::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("resizeInfos", resizeInfos);
}
void AspectRatioUITransformer::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("resizeInfos", resizeInfos);
}

const AspectRatioUIRectTransformer::AspectRatioTransformInfo*
AspectRatioUIRectTransformer::GetNearestResizeInfo(float screenRatio) const {
    return Nearest(resizeInfos, screenRatio);
}
const AspectRatioUIResizer::AspectRatioResizeInfo* AspectRatioUIResizer::GetNearestResizeInfo(
    float screenRatio) const {
    return Nearest(resizeInfos, screenRatio);
}
const AspectRatioUITransformer::AspectRatioTransformInfo* AspectRatioUITransformer::GetNearestResizeInfo(
    float screenRatio) const {
    return Nearest(resizeInfos, screenRatio);
}

// Not a coroutine itself: ApplyResize runs within the call, and an empty routine is returned.
engine::Routine AspectRatioUIRectTransformer::OnFirstFrame() {
    ApplyResize();
    return {};
}
engine::Routine AspectRatioUIResizer::OnFirstFrame() {
    ApplyResize();
    return {};
}
engine::Routine AspectRatioUITransformer::OnFirstFrame() {
    ApplyResize();
    return {};
}

void AspectRatioUIRectTransformer::ApplyResize() {
    const AspectRatioTransformInfo* info = ForScreen(*this);
    auto* rect = GetComponent<engine::RectTransform>();
    // An entry that is not applyable still wins as the nearest and then leaves the rectangle as it
    // is; the next nearest does not step in.
    if (!info || !info->applyable || !rect) return;
    rect->SetAnchoredPosition({info->anchoredPosition.x, info->anchoredPosition.y});
    rect->sizeDelta = info->size;
}

void AspectRatioUIResizer::ApplyResize() {
    const AspectRatioResizeInfo* info = ForScreen(*this);
    if (!info) return;
    // Tested before the size, which a hidden entry leaves alone. Nothing here switches the object
    // on again.
    if (info->hidden) {
        GetSceneObject()->SetActive(false);
        return;
    }
    auto* rect = GetComponent<engine::RectTransform>();
    // A 0 keeps the size as it was: 300 x 0 changes neither side.
    if (rect && info->width != 0.0f && info->height != 0.0f) rect->sizeDelta = {info->width, info->height};
}

void AspectRatioUITransformer::ApplyResize() {
    const AspectRatioTransformInfo* info = ForScreen(*this);
    if (!info || !info->applyable) return;
    engine::Transform* transform = GetTransform();
    // All three are overwritten, so an entry left at its defaults puts the object at 0 with no
    // rotation and scale 1.
    transform->localPosition = info->localPosition;
    transform->localRotation = info->localRotation;
    transform->localScale = info->localScale;
}
