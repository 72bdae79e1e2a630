#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/Object.h"

class CompoundRecipeStep;
class GameButton;
class UnfinishedCoctail;
namespace engine {
class Runtime;
}

// What a player sees at the bar, printed with the level time: each step of a compound recipe as it is
// done ("Compound: GreenLime 1/2"), and each cocktail on the counter as it mixes, is ready, spoils, is
// taken by the hero or is discarded ("Cocktail: GreenLime ready"). It listens to the catalogue from
// construction to destruction; Frame() looks at the counter's cocktails after every frame.
class BarLog {
public:
    BarLog(engine::Runtime& runtime, std::ostream& out);
    ~BarLog();
    BarLog(const BarLog&) = delete;
    BarLog& operator=(const BarLog&) = delete;

    void Frame();

private:
    void OnStep(CompoundRecipeStep* step);
    void OnWorkFinished(GameButton* button);
    void Line(const std::string& text) const;

    struct Seen {
        engine::Ref<UnfinishedCoctail> cocktail;
        std::string name;
        int state = -1;
        bool taken = false;
    };
    engine::Runtime& runtime;
    std::ostream& out;
    std::vector<Seen> cocktails;
    std::vector<UnfinishedCoctail*> onCounter;  // a frame's cocktails, kept for its storage
    std::string lastStep;
};
