#pragma once
#include <map>
#include <ostream>
#include <string>

#include "engine/Object.h"

class MainScreenController;
class WorldMapDayButton_UI;
namespace engine {
class Runtime;
}

// What a player sees of the world map's main screen, printed as it changes: the chapter it opens
// ("Map: chapter 1"), a level node once it shows the stars of its stored result ("Map: Lobby_1 shows 3
// stars", after their reveal), and a node as it plays its unlock ("Map: Bar_1 unlocked"). Frame() looks at
// the main screen and its nodes after every frame while one is loaded.
class MapLog {
public:
    MapLog(engine::Runtime& runtime, std::ostream& out) : runtime(runtime), out(out) {}

    void Frame();

private:
    struct Node {
        int starsShown = -1;  // the count printed last
        bool unlocking = false;
    };
    void ObserveNode(WorldMapDayButton_UI& node, Node& seen);

    engine::Runtime& runtime;
    std::ostream& out;
    engine::Ref<MainScreenController> screen;
    std::string chapterTitle;
    std::map<const WorldMapDayButton_UI*, Node> nodes;
};
