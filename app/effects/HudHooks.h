#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Canvas;
class Component;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine
class Customer;
class GameButton;
class LevelBalancing;
class LevelScheduler;
class Station;

// The in-level interface is built above the shift's gameplay (characters, stations, level, story), and this
// wing below it. These slots carry the calls that cross the layers: what the gameplay asks of the
// interface's customer hearts, feedback and result popup, and what the pieces of this wing need of the
// level and the characters. The interface fills them when it registers (RegisterHudTypes); a slot left
// empty does nothing and answers none, as outside any level. They hold plain functions and no state of a
// run, so they are process-wide, as the type registry is.
struct HudHooks {
    // The hearts display (CustomerMoodUI) on the object, or none.
    engine::Component* (*moodDisplayOf)(const engine::SceneObject* object) = nullptr;
    // The alpha of the object's hearts display, at once; nothing without a display or its canvas group.
    void (*setMoodDisplayAlpha)(const engine::SceneObject* object, float alpha) = nullptr;
    // The hearts display of `owner`'s object fades from `from` to `to` after `delay` over `fadeTime` game
    // seconds, as a routine of `owner`; nothing without a display.
    void (*fadeMoodDisplay)(engine::Component* owner, float from, float to, float delay,
                            float fadeTime) = nullptr;
    // A display of moodDisplayOf fades its empty hearts; its first heart's offset from the balloon anchor.
    void (*fadeEmptyHearts)(engine::Component* display) = nullptr;
    glm::vec3 (*firstHeartPosition)(const engine::Component* display) = nullptr;

    // The visual feedback manager's, nothing without one: a normal heart from the button to the score bar;
    // a plain heart from a point of the hearts canvas to the score bar; a mood heart from the station to the
    // customer (nothing without a customer); the photo flash between the two transforms' positions (nothing
    // without either); the start-of-service message; the sparkles of an object just upgraded.
    void (*popHeartFromButtonToScore)(GameButton* button) = nullptr;
    void (*popHeartFromPointToScore)(glm::vec2 from) = nullptr;
    void (*popHeartFromStationToCustomer)(Station* station, Customer* customer) = nullptr;
    void (*photoParticles)(const engine::Transform* from, const engine::Transform* to) = nullptr;
    void (*showStartOfService)() = nullptr;
    void (*popUpgradedParticles)(glm::vec3 position, glm::vec3 scale) = nullptr;
    // The canvas the hearts fly on.
    engine::RectTransform* (*heartsCanvas)() = nullptr;

    // Opens the level's end-of-challenge or end-of-shift popup, keeps it as the scheduler's result popup and
    // initialises it.
    void (*openResultPopup)(LevelScheduler& scheduler, bool challenge) = nullptr;

    // The balancing of the level being played (the level scheduler's CurrentLevel).
    const LevelBalancing* (*currentLevel)() = nullptr;
    // A world canvas for a work gauge at the point (PlaneProjHelper.AddWorkGaugeCanvas).
    engine::Canvas* (*workGaugeCanvas)(glm::vec3 position, float balloonZPosition) = nullptr;

    // The hooks in use.
    static HudHooks& Installed();

    engine::Component* MoodDisplayOf(const engine::SceneObject* object) const {
        return moodDisplayOf ? moodDisplayOf(object) : nullptr;
    }
    void SetMoodDisplayAlpha(const engine::SceneObject* object, float alpha) const {
        if (setMoodDisplayAlpha) setMoodDisplayAlpha(object, alpha);
    }
    const LevelBalancing* CurrentLevel() const { return currentLevel ? currentLevel() : nullptr; }
};
