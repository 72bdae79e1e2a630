#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The result popup opened at the end of a shift.
class ResultScreenPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(ResultScreenPopup, KTN::PopupBaseWindow)

    // The popup's set-up at the end of a shift: merges the shift into the level's stored result (the
    // larger score and star count, the mouse and the objective once found or completed), stores it and
    // raises `onResultScreen`.
    virtual void Initialize();

    // The continue of the result screen (a button or the back key): true the first time only, so the
    // outro or the next step starts once however often it is pressed.
    bool TakeContinue();

private:
    bool continueTaken = false;
};

// The result popup of a story level.
class EndOfShiftPopup : public ResultScreenPopup {
public:
    ENGINE_TYPE(EndOfShiftPopup, ResultScreenPopup)
};

// The result popup of a challenge level.
class EndOfChallengePopup : public ResultScreenPopup {
public:
    ENGINE_TYPE(EndOfChallengePopup, ResultScreenPopup)
};
