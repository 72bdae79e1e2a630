#pragma once
#include <glm/vec2.hpp>

#include "app/effects/CameraGroup.h"
#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Playable.h"
#include "engine/TypeInfo.h"
#include "story/tracks/CustomTrack.h"

namespace engine {
class Camera;
class Canvas;
class Transform;
}  // namespace engine
namespace KTN {
class ShakeParameters;
}
class CineDirectorController;
class MorvaneCineCameraShaker;

// One camera-controller clip: a position on the scene `sceneIndex` of the cinematic's side-by-side
// layout, and a zoom factor.
class CineCameraControllerBehaviour : public engine::PlayableBehaviour {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    // The clip's position plus (sceneIndex × the cinematic's spacing, 0); (0, 0) without a director, a
    // level composition or a cinematic record of the kind played.
    glm::vec2 ClipPosition();
    glm::vec2 position{0.0f};
    float zoomFactor = 1.0f;
    int sceneIndex = 0;
    engine::Ref<CineDirectorController> _cineDirector;
};

// Pans and zooms the rig by the weighted sum of its clips; after a skip or the intro's or outro's end it
// lets the camera be for the rest of its graph.
class CineCameraControllerMixerBehaviour : public engine::PlayableBehaviour {
public:
    void OnBehaviourCreated(engine::Playable& playable) override;
    void OnBehaviourDestroyed(engine::Playable& playable) override;
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    void OnSkip();
    void OnOutroFinished();
    engine::Ref<CameraGroup> _cameraGroup;
    bool skiped = false;

private:
    CameraGroup* Rig();
};

class CineCameraControllerClip : public engine::PlayableAssetOf<CineCameraControllerBehaviour> {
public:
    ENGINE_TYPE(CineCameraControllerClip, engine::PlayableAsset)
    engine::ClipCaps clipCaps() const override { return engine::ClipCaps::Blending; }
};

class CineCameraControllerTrack : public CustomTrackOf<CameraGroup> {
public:
    ENGINE_TYPE(CineCameraControllerTrack, CustomTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};

// One fader clip: the mask's colour.
class CineCameraFaderBehaviour : public engine::PlayableBehaviour {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Color color{0.0f, 0.0f, 0.0f, 1.0f};
};

// Tints the rig's camera mask with the weighted colours plus the default for the weight left.
class CineCameraFaderMixerBehaviour : public engine::PlayableBehaviour {
public:
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    engine::Color m_DefaultColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<CameraGroup> m_TrackBinding;
};

class CineCameraFaderClip : public engine::PlayableAssetOf<CineCameraFaderBehaviour> {
public:
    ENGINE_TYPE(CineCameraFaderClip, engine::PlayableAsset)
    engine::ClipCaps clipCaps() const override { return engine::ClipCaps::All; }
    // The behaviour's duration is 0.5 s.
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;
};

class CineCameraFaderTrack : public CustomTrackOf<CameraGroup> {
public:
    ENGINE_TYPE(CineCameraFaderTrack, CustomTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};

// One shaker clip: the shake to run while the clip is at full weight.
class CineCameraShakerBehaviour : public engine::PlayableBehaviour {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Ref<KTN::ShakeParameters> ShakeParameters;
    bool shake3D = false;
};

// Adds and starts a shaker on the camera while a clip is at full weight; stops and destroys it when the
// weight drops, on a skip, at the intro's or outro's end and when the graph goes.
class CineCameraShakerMixerBehaviour : public engine::PlayableBehaviour {
public:
    void OnBehaviourCreated(engine::Playable& playable) override;
    void OnBehaviourDestroyed(engine::Playable& playable) override;
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    void StopShaker();
    engine::Ref<MorvaneCineCameraShaker> cineShaker;
    engine::Ref<engine::Camera> cameraCpt;
};

class CineCameraShakerClip : public engine::PlayableAssetOf<CineCameraShakerBehaviour> {
public:
    ENGINE_TYPE(CineCameraShakerClip, engine::PlayableAsset)
};

class CineCameraShakerTrack : public CustomTrackOf<engine::Camera> {
public:
    ENGINE_TYPE(CineCameraShakerTrack, CustomTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};

// Fits a perspective cinematic camera to the screen's aspect between its narrowest and widest settings.
class Cine3DCamera : public engine::Component {
public:
    ENGINE_TYPE(Cine3DCamera, engine::Component)
    struct Cine3DRatio {
        int width = 0;
        int height = 0;
        float FOV = 60.0f;
        float zOffset = 0.0f;
        float blackStripesCanvasScale = 1.0f;
        float backgroundScale = 1.0f;
        float aspect() const {
            return height != 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
        }
        void Describe(engine::FieldVisitor& visitor);
    };
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override { AdaptZoom(); }
    void AdaptZoom();
    engine::Camera* camera = nullptr;
    engine::Transform* blackStripesCanvas = nullptr;
    engine::Transform* backgroundAnchor = nullptr;
    Cine3DRatio smallestRatio;
    Cine3DRatio highestRatio;
};
