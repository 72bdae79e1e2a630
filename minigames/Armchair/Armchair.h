#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class AnimationClip;
class SpriteRenderer;
class Transform;
}  // namespace engine
class Character;
class CharacterBehaviour;

namespace ArmchairMiniGame {

class ArmchairPreset;

// An adjustable armchair of the armchair game: its legs, back and height each move with a value 0..1 that
// the player sets by dragging the part's handle along a track; the seated character's chosen bones follow.
class Armchair : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Armchair, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    // The seated pose sampled at unscaled time, then every part over it.
    void OnLateFrame() override;

    // One bone of the character that follows a part: its local rotation at value 0 and 1.
    struct CharacterPart {
        void Describe(engine::FieldVisitor& visitor);
        void Update(float value);
        void SetBoneFromName(Character* character);

        glm::quat min{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat max{1.0f, 0.0f, 0.0f, 0.0f};
        std::string boneName;
        engine::Ref<engine::Transform> bone;
    };

    // One adjustable part of the chair.
    struct ChairPart {
        void Describe(engine::FieldVisitor& visitor);
        void Init(bool editable, float startValue, float wantedValue);
        void SetCharacter(Character* character);
        // The release, the press and the drag of this frame's primary pointer at `finger` (world, 2D).
        void CheckFinger(glm::vec2 finger);
        // The piece at value v: turned about local x, or moved to its height.
        void SetTransform(engine::Transform* transform, float v) const;
        void Update();
        float currentValue() const { return _currentValue; }
        void currentValue(float v);
        float wantedValue() const { return _wantedValue; }
        void wantedValue(float v);
        bool Editable() const { return _editable; }
        void Editable(bool value);

        engine::Ref<engine::Transform> movingTransform;
        engine::Ref<engine::Transform> phantomTransform;
        std::vector<engine::Ref<engine::SpriteRenderer>> phantomSprites;
        engine::Ref<engine::Transform> cursorTransform;
        float minValue = 0.0f, maxValue = 0.0f;
        bool rotate = false;
        engine::Ref<engine::Transform> minTransform, maxTransform;
        engine::Listeners<> foundPosition, enteredOkZone, exitedOkZone, onPressed, onRelease;
        float tolerance = 0.05f;
        float fingerSize = 0.3f;
        glm::vec2 dir{1.0f, 0.0f};
        float length = 0.0f;
        glm::vec2 minFingerPosition{0.0f}, maxFingerPosition{0.0f};
        std::vector<CharacterPart> characterParts;
        engine::Ref<engine::Transform> setThisBoneToCollectHierarchy;
        bool drag = false;

    private:
        bool _editable = false;
        float _currentValue = 0.0f;
        float _wantedValue = 0.0f;
    };

    void Behaviour(CharacterBehaviour* behaviour);
    Character* SatCharacter();
    // Legs, back, height.
    void OnAllPartsDo(const std::function<void(ChairPart&)>& action);
    using KTN::KTNComponent::Init;  // the first-frame set-up routine, beside this one
    void Init(const ArmchairPreset* preset, CharacterBehaviour* customer);
    void InitCallBacks();
    // The finger over every adjustable part; true when none is left to do.
    bool Tick();

    // Adjustable parts not yet done, and this frame's finger (world), for the whole runtime.
    static int& expectedPartCount();
    static glm::vec2& fingerPosition();

    engine::Ref<Character> _character;
    engine::Ref<engine::AnimationClip> clip;
    engine::Ref<engine::Transform> characterPosition;
    int upgradeLevel = 0;
    ChairPart chairBack, chairHeight, chairLegs;

private:
    void Seat(Character* character);
    void PartFound() { --expectedPartCount(); }
};

}  // namespace ArmchairMiniGame
