#pragma once
#include <string>

#include "characters/CharacterBehaviour.h"
#include "characters/CustomerParameters.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "story/BalloonParameters.h"

class CustomerMood;
struct CustomerOutfit;
class DialogBalloon;
class MoveToParam;
class Luggage;
namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

// One customer of a shift: its parameters, current order, mood and balloons.
class Customer : public CharacterBehaviour {
public:
    ENGINE_TYPE(Customer, CharacterBehaviour)
    void Describe(engine::FieldVisitor& visitor) override;

    // Advances the state machine by the level's frame time.
    void Tick() override;
    void OnActionFinished() override {}

    // The scheduled record.
    CustomerParameters* Parameters() const { return parameters; }

    // A luggage has been handed to it (none counts too).
    bool LuggageHasBeenSet() const { return _luggageSet; }
    Luggage* GetLuggage() const { return _luggage; }
    // Hands it a luggage (or none), carried in the character's right hand; a second one throws.
    void SetLuggage(Luggage* value);

    // The order at currentOrderIndex of the parameters' order list; none without parameters or orders.
    const CustomerParameters::Order* currentOrder() const;
    // The current station's heart point multiplier times the current order's service's (1 for each missing).
    float HeartPointMultiplier() const;

    // A group companion or a story extra: the end of the shift does not wait for it.
    bool IsDummy = false;
    CustomerParameters* parameters = nullptr;
    int currentOrderIndex = 0;
    Luggage* _luggage = nullptr;
    bool _luggageSet = false;
    // The luggage object carried in the right hand.
    engine::Ref<engine::Transform> luggageTransform;

    // A post balloon from the balloon manager at the character's balloon anchor, with its default template.
    DialogBalloon* CreatePostBallon(BalloonParameters::BalloonPointer pointer, const std::string& textValue);
    // Selected by the player; drives the animator bool "handUp".
    bool handUp = false;

    // Set-up at spawning.
    // The renderers named "Head" and "Body" of the object and its children (inactive ones too; a later one
    // of a name wins) and the mood.
    void LinkParameters();
    // The record, the visible model, the mood's hearts and the group companions.
    void SetParameters(CustomerParameters* param);
    // The outfit's materials on the head and body renderers, each when it exists.
    void ChangeOutfit(const CustomerOutfit& outfit);
    // A group customer's look-alike companions: MCount of them, each from a random companion template.
    void SetDummies();
    // Appends the walk to the state queue and switches to it at once.
    void MoveTo(std::shared_ptr<MoveToParam> param);

    engine::Ref<engine::SkinnedMeshRenderer> headRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> bodyRenderer;
    engine::Ref<CustomerMood> mood;
    // The shift's service has ended.
    bool endOfService = false;
};
