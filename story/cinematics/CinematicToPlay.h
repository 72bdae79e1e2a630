#pragma once

// Which cinematic of a level is meant (`CineDirectorController::eCinematicToPlay`).
enum class eCinematicToPlay : int { intro = 0, outro = 1, none = 2 };
