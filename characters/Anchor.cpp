/*
 * Projects an anchor's points for use in the world and on the navigation plane, and picks the
 * nearest or farthest of them. The anchor finds the AnchorReference it serves by having its owner
 * describe its fields to a finder, then copies that field's editing settings. Creation and
 * enabling both bind and then project. While enabled, the anchor also projects again on a ratio
 * change or a level load, as it does whenever a point is added or removed.
 */
#include "characters/Anchor.h"

#include <stdexcept>

#include "characters/AnchorAttributes.h"
#include "characters/AnchorReference.h"
#include "characters/AnchorReferenceFinder.h"
#include "characters/CharacterBehaviour.h"
#include "characters/PlaneProj.h"
#include "engine/FieldVisitor.h"
#include "engine/NavMesh.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/NavigationExtensions.h"

namespace {
struct AnchorState {
    AnchorHandleSettings* _s = nullptr;
};
}  // namespace

// Returns a reference to the stored pointer, so callers can set it as well as read it; it starts
// out null.
AnchorHandleSettings*& Anchor::_s() {
    return engine::RuntimeLocal<AnchorState>::Get()._s;
}

// The reference and the limits copied from its attribute are not described here; BindReference
// works them out again from owner and ownerField.
void Anchor::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("points", points);
    visitor.Field("ownerField", ownerField);
    visitor.Field("owner", owner);
    visitor.Field("iconName", iconName);
}

void Anchor::OnCreated() {
    KTNComponent::OnCreated();
    BindReference();
    InitAnchorPoints();
}

void Anchor::OnEnabled() {
    KTNComponent::OnEnabled();
    {
        // The inner braces end the context as soon as both listeners are added. They are
        // registered under this object, the key by which OnDisabled removes them.
        auto block = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = block;
        events.ratioChanged.AddListener(KTN::Listener::Of(this, &Anchor::InitAnchorPoints));
        events.levelLoaded.AddListener(KTN::Listener::Of(this, &Anchor::OnLevelLoaded));
    }
    // Done again after OnCreated, because ratio changes and level loads go unheard while the
    // anchor is disabled.
    BindReference();
    InitAnchorPoints();
}

void Anchor::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    KTNComponent::OnDisabled();
}

void Anchor::OnLevelLoaded(LevelComposition* /*level*/) {
    InitAnchorPoints();
}

// The pointer leads into the vector, so don't keep it across Add or Remove.
AnchorPoint* Anchor::Item(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return &points[static_cast<size_t>(index)];
}

AnchorReference* Anchor::Reference() {
    // While nothing has been found, each call searches again, and the result can still be null.
    if (reference == nullptr) BindReference();
    return reference;
}

void Anchor::BindReference() {
    engine::Component* holder = owner.Get();
    // Without an owner, the earlier reference and settings stay as they were.
    if (holder == nullptr) return;
    AnchorReferenceFinder finder(ownerField);
    holder->Describe(finder);
    // This points at the owner's own field, so it must not be used after the owner is gone.
    reference = finder.found;
    if (reference != nullptr && reference->attribute != nullptr) {
        const AnchorRefAttribute& attribute = *reference->attribute;
        iconName = attribute.GetIconName(holder);
        hideForward = attribute.hideForward;
        constrainOnX = attribute.constrainOnX;
        mustBeOnNavmesh = attribute.mustBeOnNavmesh;
        maxCount = attribute.maxCount;
        if (reference->id != ownerField) reference->id = ownerField;
    } else {
        // Reached when no field matches and also when the field has no attribute; in the second
        // case the reference is kept. Resetting everything stops limits from an earlier binding
        // living on.
        hideForward = constrainOnX = mustBeOnNavmesh = false;
        maxCount = INT_MAX;
        iconName = "default";
    }
}

void Anchor::InitAnchorPoints() {
    if (points.empty()) return;
    const PlaneProj* projection = PlaneProj::Instance();
    if (projection == nullptr) return;
    const glm::vec3 position = GetTransform()->GetPosition();
    // Only x and y go into the projection; the object's depth plays no part.
    const glm::vec2 base(position.x, position.y);
    for (size_t i = points.size(); i-- > 0;) points[i].Initialize(base, *projection);
}

AnchorPoint* Anchor::NearestWorldPoint(glm::vec3 position) {
    AnchorPoint* best = nullptr;
    float bestDistance = 0.0f;
    for (size_t i = points.size(); i-- > 0;) {
        const float distance = glm::distance(points[i].WorldPosition(), position);
        // The null test admits the first candidate, as no distance is below the starting 0. With
        // distances 3, 1, 1 the last point is taken first and the equal middle one does not
        // replace it.
        if (best == nullptr || distance < bestDistance) {
            best = &points[i];
            bestDistance = distance;
        }
    }
    return best;
}

AnchorPoint* Anchor::NearestNavmeshPoint(const CharacterBehaviour* character) {
    return ConditionalNavmeshPoint(character,
                                   [](float length, float bestLength) { return length < bestLength; });
}

AnchorPoint* Anchor::FarthestNavmeshPoint(const CharacterBehaviour* character) {
    return ConditionalNavmeshPoint(character,
                                   [](float length, float bestLength) { return length > bestLength; });
}

AnchorPoint* Anchor::ConditionalNavmeshPoint(const CharacterBehaviour* character, Selection selection) {
    if (points.empty() || character == nullptr) return nullptr;
    const PlaneProj* projection = PlaneProj::Instance();
    if (projection == nullptr) return nullptr;
    // The character stands in world space while the paths run on the navigation plane, so its
    // position is converted once for all points.
    const glm::vec3 source = projection->WorldToNavmesh(character->GetTransform()->GetPosition());
    AnchorPoint* best = nullptr;
    float bestLength = 0.0f;
    engine::NavMeshPath path;
    for (AnchorPoint& point : points) {
        // A partial path counts, as a walk takes it: the character gets as near as the mesh allows.
        if (!engine::NavMesh::CalculatePath(source, point.NavMeshPosition(), path)) continue;
        const float length = KTN::NavigationExtensions::GetLength(path, source);
        // Both selections compare strictly. For walks of 4, 7 and 7, the nearest is the first
        // point and the farthest is the second.
        if (best == nullptr || selection(length, bestLength)) {
            best = &point;
            bestLength = length;
        }
    }
    return best;
}

Anchor* Anchor::Create(const std::string& fieldName, AnchorReference* anchorReference,
                       engine::Component* owner) {
    Anchor* anchor = owner->GetSceneObject()->AddComponent<Anchor>();
    anchor->ownerField = fieldName;
    anchor->owner = owner;
    anchorReference->anchor = anchor;
    // Binding reads owner and ownerField, so it comes after both are set. If the owner has no
    // field of that name, the new anchor's reference stays null.
    anchor->BindReference();
    return anchor;
}

void Anchor::Add(const AnchorPoint& point) {
    // Checked before the list changes, so a refused point leaves the anchor as it was. With
    // maxCount 3, the fourth Add throws.
    if (Count() >= maxCount)
        throw std::out_of_range("No more than " + std::to_string(Count()) + "anchors allowed");
    points.push_back(point);
    InitAnchorPoints();
}

void Anchor::Remove(int index) {
    if (index < 0 || index >= Count()) return;
    // Later points move down by one, so indices held elsewhere shift: after removing 1, the old 2
    // is found at 1.
    points.erase(points.begin() + index);
    InitAnchorPoints();
}
