/*
 * Lays out test controls from a cursor kept per runtime, which carries over from one call to the
 * next. A pass starts with BeginUI, as otherwise its controls would continue where the last one
 * ended. Each display call gets its rectangle from Place, which also advances the cursor.
 */
#include "framework/debug/TestUITools.h"

#include "engine/DebugGui.h"
#include "engine/RuntimeLocal.h"

namespace KTN {

namespace {
struct Cursor {
    int x = 0;
    int y = 0;
};

// The control's rectangle at the cursor, `down` pixels below it, then the cursor moves past it.
engine::Rect Place(int width, int height, int down) {
    const engine::Rect rect{static_cast<float>(TestUITools::x() + 10),
                            static_cast<float>(TestUITools::y() + down), static_cast<float>(width),
                            static_cast<float>(height)};
    // From x = 0 a control 100 wide covers 10 to 110 and leaves x at 120, so the next starts at
    // 130.
    TestUITools::x() += width + 20;
    return rect;
}
}  // namespace

int& TestUITools::x() {
    return engine::RuntimeLocal<Cursor>::Get().x;
}
int& TestUITools::y() {
    return engine::RuntimeLocal<Cursor>::Get().y;
}

void TestUITools::BeginUI() {
    x() = 0;
    y() = 0;
}

bool TestUITools::DisplayButton(int width, int height, std::string_view title) {
    return engine::DebugGui::Button(Place(width, height, 10), title);
}

bool TestUITools::DisplayToggle(int width, int height, bool value, std::string_view title) {
    return engine::DebugGui::Toggle(Place(width, height, 10), value, title);
}

void TestUITools::DisplayLabel(int width, int height, std::string_view value) {
    engine::DebugGui::Label(Place(width, height, 10), value);
}

float TestUITools::DisplayHorizontalSlider(int width, int height, float value, float leftValue,
                                           float rightValue) {
    return engine::DebugGui::HorizontalSlider(Place(width, height, 15), value, leftValue, rightValue);
}

void TestUITools::NewLine(int lineHeight) {
    x() = 0;
    // Control heights are not tracked, so the caller's lineHeight must cover the tallest control
    // of the row.
    y() += lineHeight;
}

}  // namespace KTN
