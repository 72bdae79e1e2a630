#pragma once

// One level of a location: its balancing, intro and outro cinematics, extra and removed scenes.
class LevelComposition {};
