#pragma once
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

// The main screen of chapters and days. Only its back-button block is in so far.
class MainScreenController : public KTN::Singleton<MainScreenController> {
public:
    ENGINE_TYPE(MainScreenController, KTN::Singleton<MainScreenController>)

    // Set while the back key must not act on the main screen; the back key with no popup lifts it.
    bool backButtonBlock = false;
};
