#pragma once
#include <string>
#include <type_traits>

#include "app/PopupBaseWindow.h"
#include "engine/Resources.h"

namespace KTN {

class PopupList;

// The static popup service: makes popups from their object templates and opens them.
class PopupManager {
public:
    // The popup list asset, loaded on first use; none (with an error line, tried again next time) when
    // it is missing.
    static PopupList* popupList();
    static std::string popupListPath() { return "Parameters/PopupList"; }

    // Makes a popup of type T from its template, opens it and returns it; none for no template.
    template <class T>
    static T* PopWindow(const T* windowTemplate, bool strictTypeReuse = false, bool cine = false,
                        const std::string& overrideParentCanvasName = "", bool useSafeArea = false);
};

template <class T>
T* PopupManager::PopWindow(const T* windowTemplate, bool /*strictTypeReuse*/, bool /*cine*/,
                           const std::string& /*overrideParentCanvasName*/, bool /*useSafeArea*/) {
    static_assert(std::is_base_of_v<PopupBaseWindow, T>);
    if (windowTemplate == nullptr) return nullptr;
    T* window = engine::Instantiate(windowTemplate);
    if (window) window->Open();
    return window;
}

}  // namespace KTN
