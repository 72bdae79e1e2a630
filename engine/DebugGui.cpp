/*
 * Runs one drawing callback several times a frame, once per event, and records what it drew.
 * RunPasses builds the event list, resets the layout and calls the callback; groups and GetRect
 * hand out rectangles through Place, while controls test them with PressedOn and store them
 * through Record. They share one Gui per runtime. Group sizes measured in the layout pass are
 * looked up by begin order in later passes, so the callback has to open the same groups in the
 * same order every time.
 */
#include "engine/DebugGui.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/Time.h"

namespace engine::DebugGui {

namespace {

// A region that items are laid out in: the screen, or the content of a scroll view. `offset` moves its
// content to interface pixels; `visible` is what shows of it, in interface pixels.
struct Area {
    glm::vec2 offset{0.0f};
    Rect visible;
};

struct Group {
    bool horizontal = false;
    int area = 0;
    int index = -1;  // in begin order; -1 for an area's outermost level
    // Origin is where the group starts, cursor where its next item goes and extent the size
    // reached so far. All are in the area's content coordinates, before the area's offset.
    glm::vec2 origin{0.0f};
    glm::vec2 cursor{0.0f};
    glm::vec2 extent{0.0f};
    float fixedLength = 0.0f;  // along the group's axis, flexible space left out
    int flexCount = 0;
    // Length of each flexible space, set by BeginGroup from the layout pass's measurement; it
    // stays 0 during the layout pass itself.
    float flexShare = 0.0f;
};

// What the layout pass measured of one group.
struct Measure {
    float fixedLength = 0.0f;
    int flexCount = 0;
};

struct Gui {
    // What the frame drew.
    long long frame = -1;
    std::vector<DrawnLabel> labels;
    std::vector<DrawnControl> controls;
    std::vector<DrawnScrollView> scrollViews;
    // Keyed by the packed 8-bit RGBA colour. SolidTexture hands out raw pointers to these textures
    // and nothing here erases an entry, so styles can keep them as long as this Gui lives.
    std::map<uint32_t, std::unique_ptr<Texture>> solids;
    Skin skin;
    bool skinMade = false;
    std::string focused;

    // The pass running now.
    bool inPass = false;
    Event event;
    glm::mat4 matrix{1.0f};
    std::vector<Area> areas;
    std::vector<Group> groups;
    // Indexed by Group::index. It outlives the layout pass so that the event and repaint passes
    // can read it.
    std::vector<Measure> measured;
    int groupCounter = 0;
    std::string nextName;
    std::vector<Event> frameEvents;
};

Gui& State() {
    return RuntimeLocal<Gui>::Get();
}

// The runtime's record, emptied when a new frame draws its first item.
Gui& ThisFrame() {
    Gui& gui = State();
    const long long frame = Time::FrameCount();
    // Clearing waits for the first recorded item, so in a frame that draws nothing the lists still
    // hold older items. That is why the functions that read them compare the frame number first.
    if (gui.frame != frame) {
        gui.labels.clear();
        gui.controls.clear();
        gui.scrollViews.clear();
        gui.frame = frame;
    }
    return gui;
}

// A callback run for Layout, MouseDown and Repaint meets each control three times, but only the
// last run stores it.
bool Recording(const Gui& gui) {
    return !gui.inPass || gui.event.type == EventType::Repaint;
}

// The pointer in interface pixels (from the top-left), and whether it went down or is held this frame.
struct Pointer {
    glm::vec2 position{0.0f};
    bool down = false;
    bool held = false;
};
glm::vec2 ScreenPointer(const Input& input) {
    const glm::vec2 screen = input.PointerPosition();
    // Turns the input's y around: with a screen 600 high, an input y of 590 becomes 10 from the
    // top.
    return {screen.x, static_cast<float>(Screen::height()) - screen.y};
}
Pointer FramePointer() {
    Runtime* runtime = Runtime::TryCurrent();
    // Without a runtime the pointer is neither down nor held, so no control sees a press.
    if (runtime == nullptr) return {};
    const Input& input = runtime->GetInput();
    return {ScreenPointer(input), input.PointerDown(), input.PointerHeld()};
}

// The right and bottom edges are excluded: x 10 with width 20 covers 10 up to but not including
// 30, so two touching rectangles never both take one press. A zero width or height contains
// nothing.
bool Inside(const Rect& rect, glm::vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

glm::vec2 AreaOffset(const Gui& gui) {
    return gui.areas.empty() ? glm::vec2(0.0f) : gui.areas.back().offset;
}

// The rectangle on the screen: moved by the area's offset, then through the GUI matrix.
Rect ToScreen(const Gui& gui, const Rect& rect) {
    const glm::vec2 offset = AreaOffset(gui);
    // Maps two opposite corners, which is exact for matrices that move and scale. Taking the
    // minimum and the absolute difference keeps the size positive when the matrix mirrors an axis.
    const glm::vec4 a = gui.matrix * glm::vec4(rect.x + offset.x, rect.y + offset.y, 0.0f, 1.0f);
    const glm::vec4 b =
        gui.matrix * glm::vec4(rect.x + rect.width + offset.x, rect.y + rect.height + offset.y, 0.0f, 1.0f);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Whether the pointer went down on the rectangle: in a pass, the pointer-down event inside the visible
// part of the area; outside a pass, the frame's pointer.
bool PressedOn(const Gui& gui, const Rect& rect) {
    if (!gui.inPass) {
        const Pointer pointer = FramePointer();
        return pointer.down && Inside(rect, pointer.position);
    }
    if (gui.event.type != EventType::MouseDown) return false;
    // The event holds a screen position, so it goes back through the matrix, which must therefore
    // be invertible. The visible part is tested before the offset is removed because it is in
    // interface pixels, while `rect` is in content coordinates. With a view at y 100 scrolled by
    // 30 the offset is 70, so a press at y 120 tests content y 50.
    const glm::vec4 local = glm::inverse(gui.matrix) * glm::vec4(gui.event.mousePosition, 0.0f, 1.0f);
    const glm::vec2 interfacePoint{local.x, local.y};
    if (!gui.areas.empty() && !Inside(gui.areas.back().visible, interfacePoint)) return false;
    return Inside(rect, interfacePoint - AreaOffset(gui));
}

std::string TakeName(Gui& gui) {
    std::string name = std::move(gui.nextName);
    // A moved-from string has no specified content, so it is cleared explicitly. Controls call
    // this in every pass, even when nothing is recorded; otherwise the name would pass on to the
    // next control.
    gui.nextName.clear();
    return name;
}

void Record(Gui& gui, ControlKind kind, const Rect& position, std::string_view text, float value,
            int fontSize, std::string name) {
    if (!Recording(gui)) return;
    // The position is converted now because the matrix and the scroll offset can change before
    // anyone reads the record.
    ThisFrame().controls.push_back(
        {kind, ToScreen(gui, position), std::string(text), value, fontSize, std::move(name)});
}

// The outermost level of a new area: vertical, from the area's top-left.
void PushRootGroup(Gui& gui) {
    Group root;
    // Refers to the last area, so the area must be pushed first. The index stays -1, which stops
    // EndGroup from closing this level.
    root.area = static_cast<int>(gui.areas.size()) - 1;
    gui.groups.push_back(root);
}

void ResetPass(Gui& gui) {
    gui.matrix = glm::mat4(1.0f);
    gui.areas.clear();
    gui.areas.push_back(
        {{0.0f, 0.0f},
         {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}});
    gui.groups.clear();
    PushRootGroup(gui);
    gui.groupCounter = 0;
    gui.nextName.clear();
    // Only the layout pass starts measuring afresh; clearing in other passes would leave flexible
    // spaces without a share.
    if (gui.event.type == EventType::Layout) gui.measured.clear();
}

Group& CurrentGroup(Gui& gui) {
    // Outside a pass the group stack can be empty, so the first layout call sets up the screen
    // area and its outermost level.
    if (gui.groups.empty()) ResetPass(gui);
    return gui.groups.back();
}

// Places an item of that size in the current group and returns its top-left corner.
glm::vec2 Place(Gui& gui, glm::vec2 size) {
    Group& group = CurrentGroup(gui);
    const glm::vec2 at = group.cursor;
    // Sizes add up along the group's axis and the largest counts across it. Items of 40 x 10 and
    // 60 x 20 in a horizontal group give a fixed length of 100 and an extent of 100 x 20.
    if (group.horizontal) {
        group.cursor.x += size.x;
        group.fixedLength += size.x;
        group.extent.y = std::max(group.extent.y, size.y);
    } else {
        group.cursor.y += size.y;
        group.fixedLength += size.y;
        group.extent.x = std::max(group.extent.x, size.x);
    }
    // The cursor also moves over flexible space, so the extent is widened to reach it as well.
    group.extent.x = std::max(group.extent.x, group.cursor.x - group.origin.x);
    group.extent.y = std::max(group.extent.y, group.cursor.y - group.origin.y);
    return at;
}

void BeginGroup(bool horizontal) {
    Gui& gui = State();
    const Group& parent = CurrentGroup(gui);
    Group group;
    group.horizontal = horizontal;
    group.area = parent.area;
    // Counts up in begin order and restarts with each pass, which is how a group finds its own
    // measurement again.
    group.index = gui.groupCounter++;
    // The parent's cursor stays put until EndGroup places the finished group as one item.
    group.origin = group.cursor = parent.cursor;
    const bool measuring = gui.inPass && gui.event.type == EventType::Layout;
    // A group that the layout pass did not reach has no entry, and its flexible spaces then get no
    // length.
    if (!measuring && group.index < static_cast<int>(gui.measured.size())) {
        const Measure& m = gui.measured[static_cast<size_t>(group.index)];
        const Rect& visible = gui.areas[static_cast<size_t>(group.area)].visible;
        // Runs from the group's start to the far edge of its area. With a width of 800, a start at
        // x 100, a fixed length of 300 and two flexible spaces, each gets (700 - 300) / 2 = 200.
        // An overfull group gets 0 rather than a negative share.
        const float available = horizontal ? visible.width - group.origin.x : visible.height - group.origin.y;
        if (m.flexCount > 0)
            group.flexShare = std::max(0.0f, (available - m.fixedLength) / static_cast<float>(m.flexCount));
    }
    gui.groups.push_back(group);
}

void EndGroup() {
    Gui& gui = State();
    // An end without its begin leaves the outermost level in place.
    if (gui.groups.size() < 2 || gui.groups.back().index < 0) return;
    // Copied because pop_back destroys the element, while its extent is still needed below.
    const Group group = gui.groups.back();
    gui.groups.pop_back();
    if (gui.inPass && gui.event.type == EventType::Layout) {
        // Inner groups end before outer ones, so entry 1 can be written before entry 0 and the
        // vector may have to grow past a gap.
        if (gui.measured.size() <= static_cast<size_t>(group.index))
            gui.measured.resize(static_cast<size_t>(group.index) + 1);
        gui.measured[static_cast<size_t>(group.index)] = {group.fixedLength, group.flexCount};
    }
    // The parent is on top of the stack again, so this moves its cursor past the whole group.
    Place(gui, group.extent);
}

size_t CharacterCount(std::string_view text, bool markup) {
    size_t count = 0;
    bool inTag = false;
    for (const char c : text) {
        if (markup && c == '<') inTag = true;
        // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a two-byte letter
        // counts once. With markup on, "<b>Hi</b>" counts 2. The tag ends only after this test,
        // which keeps '>' out of the count, and a '<' that is never closed leaves out the rest of
        // the text.
        if (!inTag && (static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
        if (markup && c == '>') inTag = false;
    }
    return count;
}

void MakeSkin(Gui& gui) {
    // Runs once per Gui, so changes that callers make through CurrentSkin are not overwritten
    // later.
    if (gui.skinMade) return;
    gui.skinMade = true;
    Skin& skin = gui.skin;
    skin.box.alignment = TextAnchor::UpperCenter;
    skin.box.padding = 4.0f;
    skin.box.border = 6.0f;
    skin.box.margin = 4.0f;
    // Copies the box's padding, border and margin, so it has to follow the lines that set them.
    skin.button = skin.box;
    skin.button.alignment = TextAnchor::MiddleCenter;
    skin.textField.padding = 3.0f;
    skin.textField.border = 3.0f;
    skin.textField.margin = 4.0f;
    skin.horizontalScrollbar.fixedHeight = 15.0f;
    skin.horizontalScrollbarThumb.fixedHeight = 13.0f;
    skin.verticalScrollbar.fixedWidth = 15.0f;
    skin.verticalScrollbarThumb.fixedWidth = 13.0f;
}

}  // namespace

// Returns the live skin: a change made through the reference affects later controls and later
// frames. DefaultLabelStyle returns a copy instead.
Skin& CurrentSkin() {
    Gui& gui = State();
    MakeSkin(gui);
    return gui.skin;
}

LabelStyle DefaultLabelStyle() {
    return CurrentSkin().label;
}

// ---- Passes

const Event* CurrentEvent() {
    const Gui* gui = RuntimeLocal<Gui>::TryGet();
    // Points into the shared state, whose event is replaced on each pass, so the pointer should
    // not be kept beyond the current one.
    return gui && gui->inPass ? &gui->event : nullptr;
}

void RunPasses(void (*pass)(void* context), void* context) {
    Gui& gui = State();
    std::vector<Event>& events = gui.frameEvents;
    events.clear();
    // Layout comes first because the other passes need its measurements, and Repaint last so that
    // it shows what the events changed. Without a runtime, these two are the only passes.
    events.push_back({EventType::Layout, {}, {}, {}});
    if (Runtime* runtime = Runtime::TryCurrent()) {
        const Input& input = runtime->GetInput();
        const glm::vec2 pointer = ScreenPointer(input);
        if (input.PointerDown()) events.push_back({EventType::MouseDown, {}, {}, pointer});
        for (const std::string& key : input.KeysDownThisFrame())
            events.push_back({EventType::KeyDown, key, {}, pointer});
        if (!input.inputString().empty())
            events.push_back({EventType::KeyDown, {}, input.inputString(), pointer});
        for (const std::string& key : input.KeysUpThisFrame())
            events.push_back({EventType::KeyUp, key, {}, pointer});
        if (input.PointerUp()) events.push_back({EventType::MouseUp, {}, {}, pointer});
    }
    events.push_back({EventType::Repaint, {}, {}, {}});
    for (size_t i = 0; i < events.size(); ++i) {
        gui.inPass = true;
        // Must be set before ResetPass, which looks at the event type to decide whether to drop
        // the measurements.
        gui.event = events[i];
        ResetPass(gui);
        pass(context);
    }
    // Controls drawn outside a pass start from the screen again.
    gui.inPass = false;
    gui.matrix = glm::mat4(1.0f);
    gui.areas.clear();
    gui.groups.clear();
}

const glm::mat4& Matrix() {
    return State().matrix;
}

void SetMatrix(const glm::mat4& matrix) {
    State().matrix = matrix;
}

// ---- Layout

void BeginHorizontal() {
    BeginGroup(true);
}
void EndHorizontal() {
    EndGroup();
}
void BeginVertical() {
    BeginGroup(false);
}
void EndVertical() {
    EndGroup();
}

void FlexibleSpace() {
    Gui& gui = State();
    Group& group = CurrentGroup(gui);
    // Counted in every pass but stored only by the layout pass. The space is left out of
    // `fixedLength`, since the share is worked out from what the fixed items leave over.
    group.flexCount++;
    const float share = group.flexShare;
    if (group.horizontal)
        group.cursor.x += share;
    else
        group.cursor.y += share;
    group.extent.x = std::max(group.extent.x, group.cursor.x - group.origin.x);
    group.extent.y = std::max(group.extent.y, group.cursor.y - group.origin.y);
}

Rect GetRect(std::string_view text, const Style& style, float maxWidth) {
    Gui& gui = State();
    glm::vec2 size = CalcSize(style, text);
    if (style.fixedWidth > 0.0f) size.x = style.fixedWidth;
    if (style.fixedHeight > 0.0f) size.y = style.fixedHeight;
    // The limit applies last, so it also cuts a fixed width: fixed 200 with a limit of 150 gives
    // 150.
    if (maxWidth > 0.0f) size.x = std::min(size.x, maxWidth);
    const glm::vec2 at = Place(gui, size);
    return {at.x, at.y, size.x, size.y};
}

glm::vec2 BeginScrollView(glm::vec2 scrollPosition, float width, float height, const Style& horizontalBar,
                          const Style& verticalBar, const Style& horizontalThumb,
                          const Style& verticalThumb) {
    Gui& gui = State();
    // The view is an item of the group around it, so it is placed, and its offset taken, before
    // the new area is pushed.
    const glm::vec2 at = Place(gui, {width, height});
    const glm::vec2 offset = AreaOffset(gui) + at;
    if (Recording(gui)) {
        ThisFrame().scrollViews.push_back({ToScreen(gui, {at.x, at.y, width, height}), scrollPosition,
                                           horizontalBar, verticalBar, horizontalThumb, verticalThumb});
    }
    // Scrolling moves the content but not the visible part. A view at y 100 scrolled by 30 has its
    // content start at 70 and still shows from 100 down.
    gui.areas.push_back({offset - scrollPosition, {offset.x, offset.y, width, height}});
    PushRootGroup(gui);
    return scrollPosition;
}

void EndScrollView() {
    Gui& gui = State();
    // Area 0 is the screen and must stay, so an end without a matching begin does nothing.
    if (gui.areas.size() < 2) return;
    // Groups still open inside the view are dropped along with its outermost level, so the
    // enclosing group is current again. The dropped groups leave no measurement.
    const int area = static_cast<int>(gui.areas.size()) - 1;
    while (!gui.groups.empty() && gui.groups.back().area == area) gui.groups.pop_back();
    gui.areas.pop_back();
}

// ---- Measuring

glm::vec2 CalcSize(const Style& style, std::string_view text) {
    const int size = style.fontSize > 0 ? style.fontSize : 13;
    float widest = 0.0f;
    size_t start = 0;
    // The `<=` lets empty text and a trailing newline go through one last empty line; `start` then
    // passes the end and the loop stops. At size 13 with padding 4, "AB\nC" is 2 * 0.55 * 13 + 8 =
    // 22.3 wide and 2 * 17 + 8 = 42 high.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        widest = std::max(
            widest, static_cast<float>(CharacterCount(text.substr(start, end - start), style.richText)) *
                        0.55f * static_cast<float>(size));
        start = end + 1;
    }
    return {widest + 2.0f * style.padding, CalcHeight(style, text) + 2.0f * style.padding};
}

float CalcHeight(const Style& style, std::string_view text) {
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const int size = style.fontSize > 0 ? style.fontSize : 13;
    return static_cast<float>(lines * (size + 4));
}

const Texture* SolidTexture(const Color& color) {
    Gui& gui = State();
    // Clamps to 0..1 and rounds to the nearest byte, so 0.5 becomes 128. Colours that round to the
    // same four bytes share one texture.
    auto channel = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const uint32_t key =
        channel(color.r) << 24 | channel(color.g) << 16 | channel(color.b) << 8 | channel(color.a);
    // Looking up a new key inserts a null pointer, which the next test takes as the sign to build
    // the texture.
    std::unique_ptr<Texture>& texture = gui.solids[key];
    if (!texture) {
        texture = std::make_unique<Texture>();
        texture->Fill(1, 1,
                      Color32{static_cast<uint8_t>(key >> 24), static_cast<uint8_t>(key >> 16 & 0xff),
                              static_cast<uint8_t>(key >> 8 & 0xff), static_cast<uint8_t>(key & 0xff)});
    }
    return texture.get();
}

// ---- Controls

void Label(const Rect& position, std::string_view text, const Style& style) {
    Gui& gui = State();
    if (!Recording(gui)) return;
    ThisFrame().labels.push_back({ToScreen(gui, position), std::string(text), style});
}

void DrawTexture(const Rect& position, const Texture* texture) {
    Gui& gui = State();
    (void)texture;
    // A texture takes no focus: the next control's name waits for a control.
    Record(gui, ControlKind::Texture, position, {}, 0.0f, 0, {});
}

bool Button(const Rect& position, std::string_view text) {
    return Button(position, text, CurrentSkin().button);
}

bool Button(const Rect& position, std::string_view text, const Style& style) {
    Gui& gui = State();
    const bool clicked = PressedOn(gui, position);
    Record(gui, ControlKind::Button, position, text, clicked ? 1.0f : 0.0f, style.fontSize, TakeName(gui));
    return clicked;
}

bool Toggle(const Rect& position, bool value, std::string_view text) {
    Gui& gui = State();
    // The control keeps no value of its own. The caller has to store the result of the
    // pointer-down pass, or the repaint pass will record the old value.
    if (PressedOn(gui, position)) value = !value;
    Record(gui, ControlKind::Toggle, position, text, value ? 1.0f : 0.0f, 0, TakeName(gui));
    return value;
}

float HorizontalSlider(const Rect& position, float value, float leftValue, float rightValue) {
    Gui& gui = State();
    const Pointer pointer = FramePointer();
    const bool takes = gui.inPass ? PressedOn(gui, position)
                                  : (pointer.down || pointer.held) && Inside(position, pointer.position);
    if (takes && position.width > 0.0f) {
        const glm::vec2 at = gui.inPass ? gui.event.mousePosition : pointer.position;
        // The pointer and this rectangle are both in screen pixels. For a slider at x 100, 200
        // wide, with values from 0 to 10, a pointer at 150 gives t = 0.25 and the value 2.5. The
        // small minimum width avoids dividing by zero when the matrix flattens the slider.
        const Rect screen = ToScreen(gui, position);
        const float t = std::clamp((at.x - screen.x) / std::max(screen.width, 1e-6f), 0.0f, 1.0f);
        value = leftValue + (rightValue - leftValue) * t;
    }
    Record(gui, ControlKind::HorizontalSlider, position, {}, value, 0, TakeName(gui));
    return value;
}

void SetNextControlName(std::string_view name) {
    State().nextName = std::string(name);
}

void FocusControl(std::string_view name) {
    State().focused = std::string(name);
}

const std::string& GetNameOfFocusedControl() {
    return State().focused;
}

std::string TextField(const Rect& position, std::string_view text, const Style& style) {
    Gui& gui = State();
    // Taken first because focus is matched by name. A field without a name can take neither focus
    // nor typing, since an empty focused name means that no control has it.
    std::string name = TakeName(gui);
    std::string edited(text);
    if (!name.empty() && PressedOn(gui, position)) gui.focused = name;
    if (gui.inPass && gui.event.type == EventType::KeyDown && !name.empty() && name == gui.focused) {
        // Key events from RunPasses carry no text, and the typed-text event carries no key name,
        // so each event either adds text or can act as Backspace, not both.
        edited += gui.event.character;
        if (gui.event.keyCode == "Backspace" && !edited.empty()) {
            // Takes back one whole UTF-8 character.
            size_t cut = edited.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(edited[cut]) & 0xC0) == 0x80) --cut;
            // "a" followed by a two-byte letter takes three bytes: `cut` starts at 2, steps back
            // over the continuation byte to 1, and the erase leaves "a".
            edited.erase(cut);
        }
    }
    Record(gui, ControlKind::TextField, position, edited, 0.0f, style.fontSize, std::move(name));
    return edited;
}

// ---- What was drawn

std::vector<DrawnControl> ControlsThisFrame() {
    const Gui* gui = RuntimeLocal<Gui>::TryGet();
    // The lists may date from an earlier frame, so they count only when the stored number matches.
    // The result is a copy and survives the next clearing.
    if (!gui || gui->frame != Time::FrameCount()) return {};
    return gui->controls;
}

std::vector<DrawnLabel> LabelsThisFrame() {
    const Gui* gui = RuntimeLocal<Gui>::TryGet();
    if (!gui || gui->frame != Time::FrameCount()) return {};
    return gui->labels;
}

std::vector<DrawnScrollView> ScrollViewsThisFrame() {
    const Gui* gui = RuntimeLocal<Gui>::TryGet();
    if (!gui || gui->frame != Time::FrameCount()) return {};
    return gui->scrollViews;
}

}  // namespace engine::DebugGui
