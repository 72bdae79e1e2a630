#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "story/AnimaticInfo.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine
class MinigameSlider;

// A prompt shown over a paused animatic; answering it runs its action and hides it.
class AnimaticEvent : public engine::Component {
public:
    ENGINE_TYPE(AnimaticEvent, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // Keeps the action and stands at the position with the angles.
    virtual void Init(std::function<void()> sucessAction, glm::vec2 position, glm::vec3 rotation);
    void OnSuccess();

    engine::Ref<engine::RectTransform> rect;
    std::function<void()> success;
};

// Answered by a tap on its button.
class AnimaticTap : public AnimaticEvent {
public:
    ENGINE_TYPE(AnimaticTap, AnimaticEvent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;

    engine::Ref<engine::Button> button;
};

// Answered by a completed swipe of its slider.
class AnimaticSwipe : public AnimaticEvent {
public:
    ENGINE_TYPE(AnimaticSwipe, AnimaticEvent)
    void Describe(engine::FieldVisitor& visitor) override;
    void Init(std::function<void()> sucessAction, glm::vec2 position, glm::vec3 rotation) override;

    engine::Ref<MinigameSlider> slider;
};

// The prompts of one animatic: each appears at its time, pauses the video and resumes it when answered;
// the next one's wait starts only then. The end of the animatic removes them.
class AnimaticEventController : public engine::Component {
public:
    ENGINE_TYPE(AnimaticEventController, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void OnDestroyed() override;

    void Init(const std::vector<AnimaticEventInfo>& infos);
    engine::Routine PlayAction();
    void ActionFinished();
    void DestroyActions();

    std::vector<AnimaticEventInfo> eventInfos;
    int waitedTime = 0;
    engine::Ref<engine::Transform> actionsParent;
    std::vector<engine::Ref<AnimaticEvent>> instances;
};
