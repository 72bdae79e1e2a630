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

// The enabled canvases, graphics, safe-area panels, layouts and fitters of the current runtime
// (RuntimeLocal), in the order they were enabled: what canvas updates and raycasts walk instead of searching
// the scene.
struct InterfaceRegistry {
    std::vector<Canvas*> canvases;
    std::vector<Graphic*> graphics;
    std::vector<SafeAreaPanel*> safeAreaPanels;
    std::vector<LayoutGroup*> layouts;
    std::vector<ContentSizeFitter*> fitters;

    static InterfaceRegistry& Current();
    // Puts `item` on one of the current runtime's lists (once), or takes it off.
    template <class T>
    static void Enlist(std::vector<T*> InterfaceRegistry::*list, T* item) {
        std::vector<T*>& items = Current().*list;
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    template <class T>
    static void Delist(std::vector<T*> InterfaceRegistry::*list, T* item) {
        if (InterfaceRegistry* registry = RuntimeLocal<InterfaceRegistry>::TryGet())
            std::erase(registry->*list, item);
    }
};

}  // namespace engine
