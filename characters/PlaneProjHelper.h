#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

// Creates the world-space canvases (mood bars, balloons, work gauges, floating texts) at a depth in front
// of the scene, under the balloon manager's object.
class PlaneProjHelper {
public:
    static constexpr int MOOD_CANVAS_SORTING_ORDER = 300;
    static constexpr int BALLOON_CANVAS_SORTING_ORDER = 500;
    static constexpr int TEXT_CANVAS_SORTING_ORDER = 500;
    static constexpr int WORKGAUGE_CANVAS_SORTING_ORDER = 550;
    static constexpr int MOVING_SPRITE_SORTING_ORDER = 600;
    static constexpr float SFX_CAMERA_OFFSET = 0.1f;
    static constexpr float BALLOON_CAMERA_OFFSET = 0.1f;
    static constexpr float WORKGAUGE_CAMERA_OFFSET = 0.1f;
    static constexpr float CanvasScale() { return 0.0078125f; }

    // A world canvas named "Canvas" at the position, order (int)(-10 * z), parented under the balloon
    // manager's object keeping its local values.
    static engine::Canvas* AddWorldCanvas(glm::vec3 position, bool isClickable, bool hideInStories);
    // At 0.1 - Depth, order 300, then moved under "MoodBarCanvas" keeping its world position.
    static engine::Canvas* AddMoodCanvas(glm::vec3 position);
    // Clickable, at balloonZPosition (0.1 - Depth when it is 0), order 500.
    static engine::Canvas* AddBalloonCanvas(glm::vec3 position, bool hideInStories, float balloonZPosition);
    static engine::Canvas* AddWorkGaugeCanvas(glm::vec3 position, float balloonZPosition);
    // At 0.1 - Depth, order 500, pivot at its centre, named "VFXTextCanvas".
    static engine::Canvas* AddTextVFXCanvas(glm::vec3 position);

    // The balloon manager's object, found again once destroyed.
    static engine::SceneObject* BalloonManagerObject();
    // The object named "MoodBarCanvas", found again once destroyed.
    static engine::SceneObject* MoodBarManagerObject();
};
