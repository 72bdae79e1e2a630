#pragma once
#include "app/ui/Balloon.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class Sprite;
template <class T>
struct Reflection;
}  // namespace engine
class BaseObjective;

// The tappable balloon some objectives show above a character or prop: its filler empties on the level
// clock, and a tap sends the hero (`objectiveClicked`). The balloon manager makes it.
class ObjectiveBallon : public Balloon {
public:
    ENGINE_TYPE(ObjectiveBallon, Balloon)
    void Describe(engine::FieldVisitor& visitor) override;
    // OnClic, for the template's tap binding.
    static void Reflect(engine::Reflection<ObjectiveBallon>& r);

    ObjectiveBallon* InitWithObjective(BaseObjective* theObjective);
    // The filler full now, empty `time` level milliseconds later.
    void InitFillAnimation(int time);
    // The filler stays where it is.
    void FreezeImageFill() { blockFill = true; }
    // Raises `objectiveClicked` with the objective.
    void OnClic();
    // This balloon shows no other sprite.
    void ChangeBalloonDisplayedSprite(engine::Sprite* /*sprite*/) override {}

    // Plays the balloon's appear sound.
    void OnEnabled() override;
    void OnFrame() override;

    engine::Ref<BaseObjective> objective;
    engine::Ref<engine::Image> fillerImage;
    bool blockFill = false;
    // Level milliseconds.
    int serviceEndTime = 0;
    int fillTIme = 0;
};
