#pragma once

// Where a minigame hint points, set on windows and drawings in their templates.
class MinigameHintInfo {};
