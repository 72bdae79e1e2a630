#pragma once
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

// The factory of every balloon kind; balloons are made under its object.
class BalloonManager : public KTN::Singleton<BalloonManager> {
public:
    ENGINE_TYPE(BalloonManager, KTN::Singleton<BalloonManager>)

    // Destroys every child of the manager's object; nothing without a manager.
    static void ClearAllBalloons();
};
