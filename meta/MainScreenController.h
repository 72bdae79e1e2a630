#pragma once
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

// The main screen of chapters and days. Its presence in the loaded scenes makes the pause and settings
// menus hide their level exits and use their compact size.
class MainScreenController : public KTN::Singleton<MainScreenController> {
public:
    ENGINE_TYPE(MainScreenController, KTN::Singleton<MainScreenController>)
    void Describe(engine::FieldVisitor& visitor) override;

    // Cleared by the back-key check when the back key is pressed with no popup open.
    bool backButtonBlock = false;
};
