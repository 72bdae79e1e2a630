/*
 * Supplies what the game's timeline tracks share: binding a track to a component, holding the
 * character a track drives, and picking one input of a mixer by its weight. Bind gets its
 * component from the virtual FindBound, so a track type changes what it binds by overriding that
 * method. During play, CharacterTrackBehaviour takes the bound object passed to MixFrame and holds
 * on to it. The MixRules functions only read weights and answer with an input index or -1.
 */
#include "story/tracks/CustomTrack.h"

#include "characters/CharacterBehaviour.h"
#include "characters/FacialExpression.h"
#include "engine/AnimationClip.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "framework/Exceptions.h"

void CustomTrack::Bind(engine::SceneObject* objectToBind, engine::PlayableDirector* director) {
    if (!director) return;
    engine::Object* found = FindBound(objectToBind);
    if (!found)
        engine::Debug::LogError("Custom track " + GetName() + " couldn't bind " + BoundTypeName() + " type.");
    // Runs with null as well, so a failed lookup clears the binding instead of leaving an earlier
    // one in place.
    director->SetGenericBinding(this, found);
}

engine::Object* CustomTrack::FindBound(engine::SceneObject* object) const {
    return object ? object->GetComponentInChildren<engine::Component>() : nullptr;
}

engine::Object* CharacterTrack::FindBound(engine::SceneObject* object) const {
    return object ? object->GetComponentInChildren<CharacterBehaviour>() : nullptr;
}

engine::Playable* CharacterClip::CreateClipBehaviour(engine::PlayableGraph&, engine::SceneObject*) {
    throw KTN::NotImplementedException("CharacterClip::CreateClipBehaviour is not implemented");
}

bool CharacterTrackBehaviour::BindCharacter(engine::Object* bound) {
    // Once a character is held, a different bound object changes nothing. An object of another
    // type leaves the reference empty, so the next frame tries again.
    if (!characterBehaviour)
        if (auto* character = dynamic_cast<CharacterBehaviour*>(bound)) characterBehaviour = character;
    return static_cast<bool>(characterBehaviour);
}

void CharacterTrackBehaviour::MixFrame(engine::Playable&, const engine::FrameData&, engine::Object* bound) {
    BindCharacter(bound);
}

void DialogAnimation::Describe(engine::FieldVisitor& v) {
    v.Field("Clips", Clips);
    v.Field("AnimClipOptions", AnimClipOptions);
    v.Field("Character", Character);
    v.Field("MouthMoves", MouthMoves);
    v.Field("FacialExpressions", FacialExpressions);
}

void CharacterDialogStep::Describe(engine::FieldVisitor& v) {
    v.Field("Character", Character);
    v.Field("DialogAnimations", DialogAnimations);
    v.Field("Text", Text);
}

namespace MixRules {
// There is no early exit, so a later match replaces an earlier one: weights 1, 0.5, 1 give 2. With
// the default tolerance of 0, a weight of 0.99 does not count.
int FullWeightInput(const engine::Playable& mixer, float tolerance) {
    int found = -1;
    for (int i = 0; i < mixer.GetInputCount(); ++i)
        if (std::abs(mixer.GetInputWeight(i) - 1.0f) <= tolerance) found = i;
    return found;
}

// The strict comparison starting from 0 skips zero weights and keeps the first of equals: 0, 0.4,
// 0.4 gives 1.
int GreatestWeightInput(const engine::Playable& mixer) {
    int best = -1;
    float bestWeight = 0.0f;
    for (int i = 0; i < mixer.GetInputCount(); ++i)
        if (mixer.GetInputWeight(i) > bestWeight) {
            best = i;
            bestWeight = mixer.GetInputWeight(i);
        }
    return best;
}
}  // namespace MixRules

std::string TrackWhere(const char* track, const engine::Playable& playable) {
    const engine::PlayableDirector* director = playable.GetGraph().GetResolver();
    return std::string(track) + " on " + (director ? director->GetSceneObject()->GetName() : "no director");
}
