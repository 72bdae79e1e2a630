#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Camera;
class CanvasGroup;
class FieldVisitor;
class PlayableDirector;
class SceneObject;
class SpriteRenderer;
template <class T>
struct Reflection;
}  // namespace engine
namespace KTN {
class Music;
}
class AnimaticInfo;
class IntroBuildings;
class MainScreenController;

// The world map's opening: on a profile's first visit the intro video (with the node strip and the interface
// hidden, the black blocker shown), then the map music and the first-start check; later visits go straight to
// the final camera framing and the music. It also runs the city timeline intro with its skip button, both
// ending in the final layout. When the video ends and the first-start check starts no level, the final
// layout is applied, so the map does not stay black behind the blocker.
class IntroAnimationController : public engine::Component {
public:
    ENGINE_TYPE(IntroAnimationController, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<IntroAnimationController>& r);
    engine::Routine OnFirstFrame() override;

    static constexpr const char* PlayedAnimaticKey = "Played_splash_intro_animatic_key";
    static constexpr const char* PlayedIntroKey = "Played_splash_intro_key";

    struct CameraParams {
        void Describe(engine::FieldVisitor& visitor);
        glm::vec3 position{0.0f};
        float orthographicSize = 5.0f;
    };

    void CheckIntroAnim();
    void StartAnimation();
    void OnButtonSkip();
    void ShowSkip() { StartRoutine(ShowSkipRoutine()); }
    void PlayMusic();
    void DeactivateUI();
    void ApplyFinalLayout();
    static void SetCameraParams(engine::Camera* camera, const CameraParams& params);
    static bool IsAnimationSkipping();

    engine::Ref<engine::PlayableDirector> playableDirector;
    engine::Ref<MainScreenController> mainScreenController;
    engine::Ref<engine::CanvasGroup> levelNodeGroup;
    engine::Ref<engine::CanvasGroup> hudGroup;
    engine::Ref<engine::CanvasGroup> skipGroup;
    engine::Ref<engine::SceneObject> blackBlocker;
    engine::Ref<engine::Camera> animationCamera;
    CameraParams animationSkipCameraParams;
    std::string introAnimaticPath;
    engine::Ref<IntroBuildings> introBuildings;
    engine::Ref<engine::SceneObject> hotelExteriorVfx;
    engine::Ref<engine::SceneObject> cityParent;
    glm::vec3 citySkipPosition{0.0f};
    AnimaticInfo* animaticInfo = nullptr;
    float skipAppearTime = 4.0f;
    float fadeStartTime = 11.4f;
    engine::RoutineHandle introProcessingRoutine;
    KTN::Music* MapMusic = nullptr;

private:
    engine::Routine PlayIntroAnimatic();
    engine::Routine ShowSkipRoutine();
    engine::Routine IntroProcessing(float duration);
    engine::Routine SkipRoutine();
    void StopDirectorAtFinalFraming();
    static void SetGroup(engine::CanvasGroup* group, bool shown);
};

// The city buildings of the intro, drawn only inside a sprite mask while enabled.
class IntroBuildings : public engine::Component {
public:
    ENGINE_TYPE(IntroBuildings, engine::Component)
    void OnEnabled() override;
    void OnDisabled() override;
    void SetMasked(bool masked);

    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
};

// Two curtains that open on the first frame: their x and their x scale tween to the targets at once.
class IntroCurtain : public engine::Component {
public:
    ENGINE_TYPE(IntroCurtain, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;
    void CurtainMove();

    engine::Ref<engine::SceneObject> leftCurtain;
    engine::Ref<engine::SceneObject> rightCurtain;
    glm::vec3 leftCurtainToPosrition{0.0f};
    glm::vec3 rightCurtainToPosrition{0.0f};
    float curtainEndSceleX = 0.3f;
    float curtainAnimationTime = 1.0f;
};
