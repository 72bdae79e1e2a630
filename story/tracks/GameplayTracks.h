#pragma once
#include <memory>
#include <vector>

#include "app/data/GestureParameters.h"
#include "engine/Object.h"
#include "engine/Playable.h"
#include "engine/TypeInfo.h"
#include "framework/SceneObjectByPath.h"
#include "stations/StartGame.h"
#include "story/dialogues/DialogBalloon.h"
#include "story/tracks/CustomTrack.h"

namespace engine {
class PlayableDirector;
class Transform;
}  // namespace engine
class Balloon;
class BaseGesture;
class Service;
class StationParameters;
namespace ZEVPhone {
class PhoneRurodozMessenger;
class RurodozChat;
}  // namespace ZEVPhone

// The director a gameplay clip holds: its own when set; else, with the warning "<where>: _director not set",
// the first director of the scenes on an object named "CinematicDirector" (`named`) or any (`!named`).
engine::PlayableDirector* GameplayClipDirector(engine::Ref<engine::PlayableDirector>& director, bool named,
                                               const std::string& where);

// A minigame clip: the cinematic holds while the minigame runs, and the minigame window resumes it.
class CineMinigameBehaviour : public CharacterTrackBehaviour {
public:
    void OnTimelineStarted(engine::Playable& playable) override;
    void OnTimelineStopped(engine::Playable& playable) override;
    void OnBehaviourDestroyed(engine::Playable& playable) override;
    void OnClipStarted(engine::Playable& playable, const engine::FrameData& info) override;

    // Set when it has a game template.
    StartGame MinigamePreset;
    bool ShowSkipAfterDialog = true;
    bool IsTutorial = false;
    bool skipped = false;
    bool dialogPlayed = false;
    engine::Ref<engine::PlayableDirector> _director;

private:
    void OnHideSkipDialogPanel(bool hide) { skipped = !hide; }
    void StopListening();
    bool listening = false;
};

class CineMinigameClip : public DescribedClip<CineMinigameClip, CineMinigameBehaviour> {
public:
    ENGINE_TYPE(CineMinigameClip, DescribedClip)
    template <class R>
    static void DescribeShared(R& record, engine::FieldVisitor& visitor);

    StartGame MinigamePreset;
    bool ShowSkipAfterDialog = true;
    bool IsTutorial = false;
};

class CineMinigameTrack : public ClipTrack<CineMinigameClip> {
public:
    ENGINE_TYPE(CineMinigameTrack, ClipTrack)
};

// A chat clip: the cinematic holds while the scripted chat plays in the messenger, which resumes it.
class CineRurodozBehaviour : public CharacterTrackBehaviour {
public:
    void OnClipStarted(engine::Playable& playable, const engine::FrameData& info) override;

    ZEVPhone::RurodozChat* RurodozChat = nullptr;
    bool ShowSkipAfterDialog = true;
    bool IsTutorial = false;
    bool dialogPlayed = false;
    engine::Ref<ZEVPhone::PhoneRurodozMessenger> rurodoz;
    engine::Ref<engine::PlayableDirector> _director;
};

class CineRurodozClip : public DescribedClip<CineRurodozClip, CineRurodozBehaviour> {
public:
    ENGINE_TYPE(CineRurodozClip, DescribedClip)
    template <class R>
    static void DescribeShared(R& record, engine::FieldVisitor& visitor);

    ZEVPhone::RurodozChat* RurodozChat = nullptr;
    bool ShowSkipAfterDialog = true;
    bool IsTutorial = false;
};

class CineRurodozTrack : public ClipTrack<CineRurodozClip> {
public:
    ENGINE_TYPE(CineRurodozTrack, ClipTrack)
};

// A simple-game clip: its gesture popup at the anchor; the cinematic holds until the gesture completes.
class CineSimpleGameBehaviour : public engine::PlayableBehaviour {
public:
    void OnBehaviourCreated(engine::Playable&) override { hasBeenPlayed = false; }

    KTN::SceneObjectByPath anchorPoint;
    BaseGesture* gesture = nullptr;
    GestureParameters gestureParameters;
    bool hasBeenPlayed = false;
};

class CineSimpleGameClip : public engine::PlayableAsset {
public:
    ENGINE_TYPE(CineSimpleGameClip, engine::PlayableAsset)
    void Describe(engine::FieldVisitor& visitor) override;
    // Eased in, the gesture starts once the weight passes 0.9.
    engine::ClipCaps clipCaps() const override { return engine::ClipCaps::Blending; }
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;

    std::string anchorPoint;
    BaseGesture* gesture = nullptr;
    GestureParameters gestureParameters;
};

class CineSimpleGameMixerBehaviour : public engine::PlayableBehaviour {
public:
    ~CineSimpleGameMixerBehaviour() override;
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;

    engine::Ref<BaseGesture> currentGesture;
    engine::Ref<engine::PlayableDirector> _director;

private:
    void OnGestureComplete();
    size_t completeId = 0;
};

class CineSimpleGameTrack : public engine::TrackAsset {
public:
    ENGINE_TYPE(CineSimpleGameTrack, engine::TrackAsset)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};

// A children-activation clip: while active it switches the bound object's first children by its list;
// once the cinematic is skipped it switches them off and acts no more.
class CineChildrenActivationBehaviour : public engine::PlayableBehaviour {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    void OnTimelineStarted(engine::Playable& playable) override;
    void OnTimelineStopped(engine::Playable& playable) override;
    void OnBehaviourDestroyed(engine::Playable& playable) override;
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;

    std::vector<bool> childrenActivation;
    engine::Ref<engine::Transform> theTransform;
    bool hasSkipped = false;

private:
    void OnCinematicSkipped();
    void StopListening();
    int Affected() const;
    bool listening = false;
};

class CineChildrenActivationClip : public engine::PlayableAsset {
public:
    ENGINE_TYPE(CineChildrenActivationClip, engine::PlayableAsset)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;

    CineChildrenActivationBehaviour template_;
    CineChildrenActivationBehaviour* behaviour = nullptr;
};

class CineChildrenActivationTrack : public CustomTrack {
public:
    ENGINE_TYPE(CineChildrenActivationTrack, CustomTrack)
    const char* BoundTypeName() const override { return "Transform"; }
    engine::Object* FindBound(engine::SceneObject* object) const override;
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};

// A station-balloon clip: a customer's request balloon over the character while the clip is at full weight.
class CineStationBalloonBehaviour : public CharacterTrackBehaviour {
public:
    engine::Ref<StationParameters> stationParameters;
    engine::Ref<Service> serviceParameters;
};

class CineStationBalloonClip : public CharacterClip {
public:
    ENGINE_TYPE(CineStationBalloonClip, CharacterClip)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;

    engine::ExposedReference stationParameters;
    engine::ExposedReference serviceParameters;
};

class CineStationBalloonMixerBehaviour : public CharacterTrackBehaviour {
public:
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;

    engine::Ref<Balloon> currentBalloon;
};

class CineStationBalloonTrack : public CharacterTrack {
public:
    ENGINE_TYPE(CineStationBalloonTrack, CharacterTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};

// A mood clip: once, a heart flies from a station to the character (a customer), landing on its mood.
class CineMoodClipBehaviour : public CharacterTrackBehaviour {
public:
    enum class eMoodClipAction : int { chekout = 0, getHeartFromStation = 1 };
    void Describe(engine::FieldVisitor& visitor) override;
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;

    KTN::SceneObjectByPath sourceStation;
    eMoodClipAction moodClipAction = eMoodClipAction::chekout;
    bool hasProcessed = false;
};

class CineMoodClip : public CharacterClip {
public:
    ENGINE_TYPE(CineMoodClip, CharacterClip)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;

    std::string sourceStation;
    CineMoodClipBehaviour::eMoodClipAction moodClipAction = CineMoodClipBehaviour::eMoodClipAction::chekout;
    CineMoodClipBehaviour* behaviour = nullptr;
    engine::Playable* thePlayable = nullptr;
};

class CineMoodClipTrack : public CharacterTrack {
public:
    ENGINE_TYPE(CineMoodClipTrack, CharacterTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
};

// A speech balloon without text for cinematics: it keeps its template's content and size.
class CineAttentionBalloon : public DialogBalloon {
public:
    ENGINE_TYPE(CineAttentionBalloon, DialogBalloon)
    void SetText(const std::string&) override {}
    void FitToText() override {}
};
