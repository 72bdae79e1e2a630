#pragma once
#include <algorithm>
#include <vector>

#include "engine/RuntimeLocal.h"

namespace engine {

class Canvas;
class Graphic;
class SafeAreaPanel;
class LayoutGroup;
class ContentSizeFitter;
class TextGraphic;

// The enabled canvases, graphics, safe-area panels, layouts, fitters and texts of the current runtime
// (RuntimeLocal), in the order they were enabled: what canvas updates and raycasts walk instead of searching
// the scene.
struct InterfaceRegistry {
    std::vector<Canvas*> canvases;
    std::vector<Graphic*> graphics;
    std::vector<SafeAreaPanel*> safeAreaPanels;
    std::vector<LayoutGroup*> layouts;
    std::vector<ContentSizeFitter*> fitters;
    std::vector<TextGraphic*> texts;

    static InterfaceRegistry& Current();
    // Puts `item` on one of the current runtime's lists, or takes it off. Called from OnEnabled and
    // OnDisabled, which the runtime pairs (a component's enable hook runs once until its disable hook): an
    // item is never listed twice, so enlisting needs no search of a list that holds every enabled element
    // (a shop's tiles enable thousands).
    template <class T>
    static void Enlist(std::vector<T*> InterfaceRegistry::*list, T* item) {
        (Current().*list).push_back(item);
    }
    template <class T>
    static void Delist(std::vector<T*> InterfaceRegistry::*list, T* item) {
        if (InterfaceRegistry* registry = RuntimeLocal<InterfaceRegistry>::TryGet())
            std::erase(registry->*list, item);
    }
};

}  // namespace engine
