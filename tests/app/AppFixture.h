#pragma once
#include <filesystem>

#include "GameTestFixture.h"

// The game with tests/app/fixtures as its content: window controllers, a popup list with its templates.
class AppFixture : public GameTestFixture {
protected:
    AppFixture() {
        contentDir = (std::filesystem::path(TEST_FIXTURE_DIR) / ".." / "app" / "fixtures").lexically_normal();
    }
};
