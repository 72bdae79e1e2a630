#pragma once
#include <climits>
#include <string>

namespace engine {
class Component;
}

// Editing settings of an AnchorReference field, for the level-design tools. A field carries it by
// pointing its reference's `attribute` at one.
struct AnchorRefAttribute {
    AnchorRefAttribute() = default;
    // With the name of a hide function: hiding on.
    explicit AnchorRefAttribute(std::string hideFunction) : hideFunction(std::move(hideFunction)) {}

    // `iconName` when set; else "default" without an icon function; else the default icon name (methods
    // are not looked up by name at run time).
    std::string GetIconName(const engine::Component* owner) const;

    static constexpr const char* defaultIconName = "default Anchor Icon";
    std::string hideFunction;
    std::string iconName;
    std::string iconNameFunction;
    bool hideForward = false;
    bool constrainOnX = false;
    bool mustBeOnNavmesh = false;
    int minCount = 0;
    int maxCount = INT_MAX;
};

// Editing label of the points of an anchor.
struct AnchorPointAttribute {
    std::string label;
    std::string icon;
    bool showForward = true;
};

// Editor handle settings; none at run time.
struct AnchorHandleSettings {
    static AnchorHandleSettings* GetSettings() { return nullptr; }
};
