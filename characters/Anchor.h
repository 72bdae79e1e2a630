#pragma once
#include <climits>
#include <string>
#include <vector>

#include "characters/AnchorPoint.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class AnchorReference;
class CharacterBehaviour;
class LevelComposition;
struct AnchorHandleSettings;

// The points of one AnchorReference field of its owner, stored as screen offsets from this object and
// re-projected at creation, enabling, a screen-ratio change and a level load.
class Anchor : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Anchor, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The point at index; none out of range.
    AnchorPoint* Item(int index);
    int Count() const { return static_cast<int>(points.size()); }
    // The owner's field, bound first when not yet bound.
    AnchorReference* Reference();
    // Takes the owner's field named ownerField as the reference, with its editing settings.
    void BindReference();
    // Projects every point from this object's screen position; nothing without points or projection.
    void InitAnchorPoints();
    // The point strictly nearest in the world, walking from the last; ties keep the later point.
    AnchorPoint* NearestWorldPoint(glm::vec3 position);
    // Whether a walking length should replace the best so far.
    using Selection = bool (*)(float length, float bestLength);
    // The point with the shortest walk from the character; ties keep the earlier point.
    AnchorPoint* NearestNavmeshPoint(const CharacterBehaviour* character);
    // The point with the longest walk from the character; ties keep the earlier point.
    AnchorPoint* FarthestNavmeshPoint(const CharacterBehaviour* character);
    // One navigation path per point, from the character's place on the navigation plane; a complete or
    // partial path counts, a point without one is never chosen. None without points, character or
    // projection, or when no point has a path.
    AnchorPoint* ConditionalNavmeshPoint(const CharacterBehaviour* character, Selection selection);

    // Adds an anchor for the field to the owner's object and binds it.
    static Anchor* Create(const std::string& fieldName, AnchorReference* anchorReference,
                          engine::Component* owner);
    // Appends and re-initialises; beyond maxCount an out-of-range error.
    void Add(const AnchorPoint& point);
    // Removes and re-initialises; ignored out of range.
    void Remove(int index);

    static constexpr const char* forbiddenIcon = "noPath";
    static AnchorHandleSettings*& _s();

    std::vector<AnchorPoint> points;
    std::string ownerField;
    engine::Ref<engine::Component> owner;
    std::string iconName = "default";
    AnchorReference* reference = nullptr;
    bool hideForward = false;
    bool constrainOnX = false;
    bool mustBeOnNavmesh = false;
    int maxCount = INT_MAX;

private:
    void OnLevelLoaded(LevelComposition* level);
};
