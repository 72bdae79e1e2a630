#pragma once
#include "app/ui/Balloon.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/TimedBalloon.h"

namespace engine {
class Sprite;
template <class T>
struct Reflection;
}  // namespace engine
class BaseObjective;

// The tappable balloon some objectives show above a character or prop: its filler empties on the level
// clock, and a tap sends the hero (`objectiveClicked`). The balloon manager makes it.
class ObjectiveBallon : public TimedBalloon {
public:
    ENGINE_TYPE(ObjectiveBallon, TimedBalloon)
    void Describe(engine::FieldVisitor& visitor) override;
    // OnClic, for the template's tap binding.
    static void Reflect(engine::Reflection<ObjectiveBallon>& r);

    ObjectiveBallon* InitWithObjective(BaseObjective* theObjective);
    // Raises `objectiveClicked` with the objective.
    void OnClic();
    // This balloon shows no other sprite.
    void ChangeBalloonDisplayedSprite(engine::Sprite* /*sprite*/) override {}

    // Plays the balloon's appear sound.
    void OnEnabled() override;

    engine::Ref<BaseObjective> objective;
};
