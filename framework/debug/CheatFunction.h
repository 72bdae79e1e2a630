#pragma once
// Development builds only: the marker that makes a class-wide method a cheat of the cheat menu.
#if GAME_DEVELOPMENT
#include <memory>
#include <string>
#include <utility>

#include "engine/TypeDescription.h"

namespace KTN {

// The menu's categories, in menu order; the labels are the names.
enum class CheatCategory { Time = 0, Global = 1, InGame = 2, Debug = 3, Data = 4 };

inline const char* CheatCategoryName(CheatCategory category) {
    switch (category) {
        case CheatCategory::Time:
            return "Time";
        case CheatCategory::Global:
            return "Global";
        case CheatCategory::InGame:
            return "InGame";
        case CheatCategory::Debug:
            return "Debug";
        case CheatCategory::Data:
            return "Data";
    }
    return "";
}

// Marks a class-wide method record as a cheat. `autoClose` false keeps the menu open when it runs;
// `CustomMenuDisplay` names a class-wide method of the same type, () -> text, whose result is the label.
class CheatFunctionAttribute : public engine::Attribute {
public:
    CheatFunctionAttribute(CheatCategory category, bool autoClose)
        : category(category), autoClose(autoClose) {}

    CheatCategory category;
    bool autoClose;
    std::string CustomMenuDisplay;
};

// The method record with the cheat marker added, for a type's Reflect.
inline engine::MethodInfo Cheat(engine::MethodInfo method, CheatCategory category, bool autoClose = true,
                                std::string customMenuDisplay = {}) {
    auto marker = std::make_shared<CheatFunctionAttribute>(category, autoClose);
    marker->CustomMenuDisplay = std::move(customMenuDisplay);
    method.attributes.push_back(std::move(marker));
    return method;
}

}  // namespace KTN
#endif
