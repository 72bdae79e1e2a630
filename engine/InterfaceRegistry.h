#pragma once
#include <algorithm>
#include <vector>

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
    template <class T>
    static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
};

}  // namespace engine
