#pragma once

// The corner of a tutorial balloon its pointer stands at.
enum class TutorialBalloonSide { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3 };
