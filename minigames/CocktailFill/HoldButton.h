#pragma once
#include <functional>

#include "engine/MethodBinding.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class SceneObject;
}

// A button the player holds down: once offered (Init) it counts the time it is held, keeps it when the
// finger lifts, and is done in the first frame after that time passes `pressTime`, lifted or not.
class HoldButton : public KTN::KTNComponent,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    ENGINE_TYPE(HoldButton, KTN::KTNComponent)
    static void Reflect(engine::Reflection<HoldButton>& r);
    void Describe(engine::FieldVisitor& visitor) override;
    void OnFrame() override;

    using KTN::KTNComponent::Init;  // the first-frame set-up routine, beside this one
    // Offers the button: the time to hold, what to call when done and each frame it is held.
    void Init(float playerPressTime, std::function<void()> finish,
              std::function<void(HoldButton*)> onPressUpdateAction);
    float GetPressProgress() const { return pressTime > 0.0f ? timer / pressTime : 1.0f; }
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // Done: the click event at the button, the prompt hidden, the correct sound, the finish called once.
    void Finished();

    engine::Ref<engine::SceneObject> cursorObject;
    engine::Ref<engine::SceneObject> ringObject;
    float pressTime = 0.0f;
    bool finished = false;
    std::function<void()> finishAction;
    std::function<void(HoldButton*)> pressAction;
    float timer = 0.0f;
    bool pressed = false;

private:
    bool offered = false;
};
