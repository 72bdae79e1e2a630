#pragma once
#include "app/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The result popup opened at the end of a shift.
class ResultScreenPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(ResultScreenPopup, KTN::PopupBaseWindow)

    // The popup's set-up at the end of a shift.
    virtual void Initialize() {}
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
