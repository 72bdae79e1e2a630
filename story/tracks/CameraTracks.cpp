/*
 * Drives the camera from cinematic timeline tracks: one for position and zoom, one for a colour
 * fade, one for shaking, plus a component that fits a 3D camera to the screen's aspect. Each track
 * accepts its own clip type and creates a mixer, whose MixFrame blends the clips by input weight
 * and applies the result to the bound object. The position and shake mixers also listen for the
 * skip and finish events, because the camera has to be released when a cinematic ends early. They
 * unregister when their playable is destroyed.
 */
#include "story/tracks/CameraTracks.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

#include "app/effects/CameraGroup.h"
#include "app/effects/CameraShaker.h"
#include "app/effects/ShakeParameters.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelComposition.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/CinematicComposition.h"
#include "story/cinematics/CinematicOverlayDialogBehaviour.h"
#include "story/cinematics/Skip.h"

namespace {
float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void CineCameraControllerBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("position", position);
    v.Field("zoomFactor", zoomFactor);
    v.Field("sceneIndex", sceneIndex);
}

// Shifts the clip's position to the location it is meant for, as the locations of a cinematic are
// spaced along x. The result is the origin, without the clip's own position, when there is no
// director or composition or when neither the intro nor the outro is to be played.
glm::vec2 CineCameraControllerBehaviour::ClipPosition() {
    if (!_cineDirector) _cineDirector = engine::Runtime::Current().FindObjectOfType<CineDirectorController>();
    const CineDirectorController* director = _cineDirector.Get();
    if (!director || !director->levelComposition()) return glm::vec2(0.0f);
    const LevelComposition& composition = *director->levelComposition();
    const CinematicComposition* record = nullptr;
    if (director->cinematicToPlay == eCinematicToPlay::intro) record = &composition.intro;
    if (director->cinematicToPlay == eCinematicToPlay::outro) record = &composition.outro;
    if (!record) return glm::vec2(0.0f);
    // Scene index 2 with a spacing of 30 moves a clip at (1.5, 0) to (61.5, 0).
    return position + glm::vec2(static_cast<float>(sceneIndex * record->spacingBetweenLocations), 0.0f);
}

void CineCameraControllerMixerBehaviour::OnBehaviourCreated(engine::Playable&) {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.cinematicSkipped.AddListener(KTN::Listener::Of(this, &CineCameraControllerMixerBehaviour::OnSkip));
    events.introFinished.AddListener(KTN::Listener::Of(this, &CineCameraControllerMixerBehaviour::OnSkip));
    events.outroFinished.AddListener(
        KTN::Listener::Of(this, &CineCameraControllerMixerBehaviour::OnOutroFinished));
}

void CineCameraControllerMixerBehaviour::OnBehaviourDestroyed(engine::Playable&) {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

CameraGroup* CineCameraControllerMixerBehaviour::Rig() {
    // The search through the scene is done only while no rig is held; the result is kept for later
    // calls.
    if (!_cameraGroup) _cameraGroup = engine::Runtime::Current().FindObjectOfType<CameraGroup>();
    return _cameraGroup.Get();
}

// Runs on a skip and at the end of the intro. The flag stops MixFrame, which would otherwise
// overwrite the camera again on the next frame. The rig is reset here only for the intro; the
// outro's reset comes with OnOutroFinished.
void CineCameraControllerMixerBehaviour::OnSkip() {
    skiped = true;
    CameraGroup* rig = Rig();
    const CineDirectorController* director = CineDirectorController::Instance();
    if (rig && director && director->cinematicToPlay == eCinematicToPlay::intro)
        rig->ResetBaseOrthographicSizeAndZoom();
}

void CineCameraControllerMixerBehaviour::OnOutroFinished() {
    skiped = true;
    if (CameraGroup* rig = Rig()) rig->ResetBaseOrthographicSizeAndZoom();
}

void CineCameraControllerMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                                  engine::Object* bound) {
    if (skiped) return;
    glm::vec2 positionSum(0.0f);
    float zoomSum = 0.0f;
    float total = 0.0f;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        const float weight = playable.GetInputWeight(i);
        auto* clip = playable.GetInput(i)->GetBehaviour<CineCameraControllerBehaviour>();
        // An input without this behaviour is left out of the total too, so its share falls to the
        // default zoom below instead of counting as zoom 0.
        if (!clip) continue;
        positionSum += clip->ClipPosition() * weight;
        zoomSum += clip->zoomFactor * weight;
        total += weight;
    }
    // The track's binding is taken only while no rig is held, and a binding of another type leaves
    // it empty, so the frame changes nothing.
    if (!_cameraGroup)
        if (auto* rig = dynamic_cast<CameraGroup*>(bound)) _cameraGroup = rig;
    CameraGroup* rig = _cameraGroup.Get();
    if (!rig) return;
    if (total != 0.0f) {
        // The weight that no clip claims counts as zoom 1: one clip of zoom 2 at weight 0.5 gives
        // 1 - 0.5 + 1 = 1.5. The position has no such filler, so the same clip at (10, 0) puts the
        // camera at (5, 0), halfway from the origin.
        rig->SetZoom(1.0f - total + zoomSum, true);
        rig->SetPosition(positionSum);
    } else {
        // No clip has weight, as in a gap between clips, so the rig goes back to its base size and
        // zoom.
        rig->ResetBaseOrthographicSizeAndZoom();
    }
}

bool CineCameraControllerTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    // The cast gives null for any other asset type, so only this track's clips, or types derived
    // from them, are accepted.
    return dynamic_cast<const CineCameraControllerClip*>(&asset) != nullptr;
}

engine::Playable* CineCameraControllerTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                         int inputCount) {
    return graph.Create<CineCameraControllerMixerBehaviour>(inputCount);
}

void CineCameraFaderBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("color", color);
}

void CineCameraFaderMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                             engine::Object* bound) {
    // An overlay dialog or a running skip fade takes precedence: the mixer leaves the colour
    // untouched for that frame.
    if (CinematicOverlayDialogBehaviour::OverlayDialogOn() || Skip::Fading()) return;
    m_TrackBinding = dynamic_cast<CameraGroup*>(bound);
    CameraGroup* rig = m_TrackBinding.Get();
    if (!rig) return;
    const auto sum = MixRules::WeightedSum<engine::Color>(playable, [&playable](int i) {
        auto* clip = playable.GetInput(i)->GetBehaviour<CineCameraFaderBehaviour>();
        // An input without a fader behaviour adds transparent black, which contributes nothing to
        // the colour.
        return clip ? clip->color : engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    });
    const CineDirectorController* director = CineDirectorController::Instance();
    // After a skip, or with camera control disabled, the blended colour is not applied.
    if (director && (director->skipped || CineDirectorController::disableCameraControll())) return;
    // The default colour fills the weight the clips leave free: with a total of 0.25 it
    // contributes 0.75 of itself, and at 1 it drops out.
    rig->SetCamera(sum.value + m_DefaultColor * (1.0f - sum.total));
}

engine::Playable* CineCameraFaderClip::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                           engine::SceneObject* owner) {
    engine::Playable* playable = PlayableAssetOf<CineCameraFaderBehaviour>::CreateClipBehaviour(graph, owner);
    // Set after the base call, so it replaces whatever duration the playable was created with.
    playable->SetDuration(0.5);
    return playable;
}

bool CineCameraFaderTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CineCameraFaderClip*>(&asset) != nullptr;
}

engine::Playable* CineCameraFaderTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                    int inputCount) {
    return graph.Create<CineCameraFaderMixerBehaviour>(inputCount);
}

void CineCameraShakerBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("ShakeParameters", ShakeParameters);
    v.Field("shake3D", shake3D);
}

void CineCameraShakerMixerBehaviour::OnBehaviourCreated(engine::Playable&) {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.cinematicSkipped.AddListener(KTN::Listener::Of(this, &CineCameraShakerMixerBehaviour::StopShaker));
    events.introFinished.AddListener(KTN::Listener::Of(this, &CineCameraShakerMixerBehaviour::StopShaker));
    events.outroFinished.AddListener(KTN::Listener::Of(this, &CineCameraShakerMixerBehaviour::StopShaker));
}

void CineCameraShakerMixerBehaviour::OnBehaviourDestroyed(engine::Playable&) {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    // The shaker is a component on the camera's object, not part of the graph, so it would go on
    // shaking after the mixer is gone.
    StopShaker();
}

// Can be called repeatedly, as the skip, finish and destroy paths may all reach it: without a live
// shaker it only clears the reference. Stop comes before Destroy, while the component can still be
// used.
void CineCameraShakerMixerBehaviour::StopShaker() {
    if (MorvaneCineCameraShaker* shaker = cineShaker.Get()) {
        shaker->Stop();
        engine::Destroy(shaker);
    }
    cineShaker = nullptr;
}

// Shaking has no blend: it starts when an input reaches full weight and ends when none has it. The
// reference in cineShaker carries that state from frame to frame.
void CineCameraShakerMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                              engine::Object* bound) {
    constexpr float kTolerance = 0.00001f;
    float greatest = 0.0f;
    for (int i = 0; i < playable.GetInputCount(); ++i)
        greatest = std::max(greatest, playable.GetInputWeight(i));
    const int full = MixRules::FullWeightInput(playable, kTolerance);
    CineCameraShakerBehaviour* candidate =
        full >= 0 ? playable.GetInput(full)->GetBehaviour<CineCameraShakerBehaviour>() : nullptr;
    // The tolerance absorbs rounding in the weights: 0.999995 counts as full, 0.5 does not.
    const bool atFull = std::abs(greatest - 1.0f) <= kTolerance;
    // The test for a live shaker keeps this from adding another component on every frame of the
    // clip.
    if (atFull && !cineShaker && candidate) {
        if (!cameraCpt)
            if (auto* camera = dynamic_cast<engine::Camera*>(bound)) cameraCpt = camera;
        engine::Camera* camera = cameraCpt.Get();
        if (!camera) return;
        engine::SceneObject* host = camera->GetSceneObject();
        // A "Main Camera" with a parent is shaken through that parent; any other camera carries
        // the shaker itself.
        if (host->GetName() == "Main Camera" && host->GetTransform()->GetParent())
            host = host->GetTransform()->GetParent()->GetSceneObject();
        // Both kinds are held through the MorvaneCineCameraShaker type, so StopShaker ends either
        // one the same way.
        MorvaneCineCameraShaker* shaker = candidate->shake3D ? host->AddComponent<Morvane3DCameraShaker>()
                                                             : host->AddComponent<MorvaneCineCameraShaker>();
        cineShaker = shaker;
        shaker->StartShake(candidate->ShakeParameters.Get());
    } else if (!atFull && cineShaker) {
        StopShaker();
    }
}

bool CineCameraShakerTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CineCameraShakerClip*>(&asset) != nullptr;
}

engine::Playable* CineCameraShakerTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                     int inputCount) {
    return graph.Create<CineCameraShakerMixerBehaviour>(inputCount);
}

void Cine3DCamera::Cine3DRatio::Describe(engine::FieldVisitor& v) {
    v.Field("width", width);
    v.Field("height", height);
    v.Field("FOV", FOV);
    v.Field("zOffset", zOffset);
    v.Field("blackStripesCanvasScale", blackStripesCanvasScale);
    v.Field("backgroundScale", backgroundScale);
}

void Cine3DCamera::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("camera", camera);
    v.Field("blackStripesCanvas", blackStripesCanvas);
    v.Field("backgroundAnchor", backgroundAnchor);
    v.Field("smallestRatio", smallestRatio);
    v.Field("highestRatio", highestRatio);
}

// Interpolates between two authored setups by the camera's aspect. Outside their range the nearer
// setup is used unchanged, since t is held to 0..1.
void Cine3DCamera::AdaptZoom() {
    if (!camera) return;
    const float t = InverseLerp(smallestRatio.aspect(), highestRatio.aspect(), camera->aspect());
    // Replaces the whole local position: x and y become 0 and only the depth follows the aspect,
    // so an offset has to sit on a parent object.
    camera->GetTransform()->localPosition =
        glm::vec3(0.0f, 0.0f, Lerp(smallestRatio.zOffset, highestRatio.zOffset, t));
    // With an FOV of 60 at the smallest ratio and 40 at the highest, t = 0.5 gives 50.
    camera->fieldOfView = Lerp(smallestRatio.FOV, highestRatio.FOV, t);
    // The stripes and the background are optional; each is scaled equally on all axes when
    // assigned.
    if (blackStripesCanvas)
        blackStripesCanvas->localScale =
            glm::vec3(Lerp(smallestRatio.blackStripesCanvasScale, highestRatio.blackStripesCanvasScale, t));
    if (backgroundAnchor)
        backgroundAnchor->localScale =
            glm::vec3(Lerp(smallestRatio.backgroundScale, highestRatio.backgroundScale, t));
}
