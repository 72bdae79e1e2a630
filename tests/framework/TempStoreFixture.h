#pragma once
#include "GameTestFixture.h"

// The game with a stored-settings store on a fresh file; Restart() is what a new run of the game finds.
using TempStoreFixture = GameTestFixture;
