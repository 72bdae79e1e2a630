#pragma once
#include <ostream>

#include "engine/Object.h"

class FindTheMouseGame;
class GameButton;

// What a player sees of the hints, printed, time-stamped: "Hint: <button object name>" when the level's
// hint arrow shows at a button, "Hint: hidden" when it goes, and "Mouse: found <finds>/<finds possible>"
// at each find of the hidden mouse. Frame() looks at the arrow after every frame.
class HintLog {
public:
    explicit HintLog(std::ostream& out);
    ~HintLog();
    HintLog(const HintLog&) = delete;
    HintLog& operator=(const HintLog&) = delete;

    void Frame();

private:
    void OnMouseFound(FindTheMouseGame* game);

    std::ostream& out;
    bool showing = false;
    engine::Ref<GameButton> shown;
};
