#pragma once
#include <string>

#include "app/data/AnimationPropsSettings.h"
#include "characters/Character.h"
#include "characters/CustomersFixture.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "engine/SimpleClipPlayer.h"
#include "engine/Transform.h"
#include "level/LevelScheduler.h"

// A guest made from its template (tests/characters/fixtures/Resources/Characters/Guest): a body with the
// animator (controller with "run" and "luggageRun") over a "Skeleton" with two hands and a head. Clips of
// known lengths under Animation/Clips: Idle 2 s (the animator's default state), Carry 1.2 s, Wave 1 s,
// Bow 0.5 s, Sit 2 s (lowers the head by 1 and turns the right hand by 90 degrees over its length). Prop
// templates under Props: Tray, Phone, Suitcase.
class GuestTest : public CustomersTest {
protected:
    static constexpr float kFrame = 0.02f;  // 20 level milliseconds a frame while the clock runs

    void SetUp() override {
        CustomersTest::SetUp();
        guest = MakeGuest("Guest");
        ASSERT_NE(guest, nullptr);
        body = guest->GetAnimator()->GetSceneObject();
    }
    Character* MakeGuest(const std::string& name) {
        auto* made = engine::Instantiate(Load<engine::SceneObject>("Characters/Guest"));
        made->SetName(name);
        return made->GetComponent<Character>();
    }
    const engine::AnimationClip* Clip(const std::string& name) {
        return Load<engine::AnimationClip>("Animation/Clips/" + name);
    }
    AnimationPropsSettings Prop(const std::string& templateName, const std::string& id = {}) {
        AnimationPropsSettings settings;
        settings.propTemplate = Load<engine::SceneObject>("Props/" + templateName);
        settings.id = id.empty() ? templateName : id;
        settings.propScale = glm::vec3(1.0f);
        return settings;
    }
    // A scheduler whose level clock runs, 20 ms a frame.
    LevelScheduler* RunLevelClock() {
        auto* scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
        scheduler->gameStarted = true;
        return scheduler;
    }
    engine::SimpleClipPlayer* Player() const { return body->GetComponent<engine::SimpleClipPlayer>(); }
    bool LuggageRun() const { return guest->GetAnimator()->GetBool("luggageRun"); }

    Character* guest = nullptr;
    engine::SceneObject* body = nullptr;
};
