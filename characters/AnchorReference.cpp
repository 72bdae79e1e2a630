/*
 * Forwards point queries to the bound Anchor and answers null or zero when there is none, so a
 * reference can be queried before its anchor exists. The single-valued getters let the first point
 * stand for the whole set. Add is where a missing anchor gets created, and describing the
 * reference doubles as the way a finder locates it.
 */
#include "characters/AnchorReference.h"

#include "characters/Anchor.h"
#include "characters/AnchorAttributes.h"
#include "characters/AnchorReferenceFinder.h"
#include "characters/StringHashCode.h"
#include "engine/LogCheck.h"
#include "engine/SceneObject.h"

namespace {
float Channel(int hash, int shift) {
    // Maps one byte of the hash to a range from 0.25 to just under 1, which keeps every channel
    // off black: 0 gives 0.25, 128 gives 0.625 and 255 gives about 0.997.
    return static_cast<float>((hash >> shift) & 255) * 0.75f / 256.0f + 0.25f;
}
std::string Text(glm::vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
std::string Text(glm::vec2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}
}  // namespace

std::string AnchorRefAttribute::GetIconName(const engine::Component* /*owner*/) const {
    // An explicit name wins. A function name is not called here; it only switches the result from
    // "default" to defaultIconName.
    if (!iconName.empty()) return iconName;
    if (iconNameFunction.empty()) return "default";
    return defaultIconName;
}

AnchorReference::AnchorReference(std::string name) : id(std::move(name)) {
    ResetColor();
}

void AnchorReference::Describe(engine::FieldVisitor& visitor) {
    // Hands over this object's address before the fields are visited; the finder keeps it only
    // while it is inside the record it searches for.
    if (auto* finder = dynamic_cast<AnchorReferenceFinder*>(&visitor)) finder->Report(this);
    visitor.Field("anchor", anchor);
    visitor.Field("id", id);
}

void AnchorReference::ResetColor() {
    const int h = StringHashCode(id);
    color = engine::Color{Channel(h, 16), Channel(h, 8), Channel(h, 0), 0.75f};
}

AnchorPoint* AnchorReference::First() const {
    return Item(0);
}

AnchorPoint* AnchorReference::Item(int index) const {
    Anchor* owner = anchor.Get();
    return owner ? owner->Item(index) : nullptr;
}

AnchorPoint* AnchorReference::Modulo(int index) const {
    const int count = Count();
    // With 3 points, index 7 gives point 1. The guard keeps the remainder from dividing by zero
    // when there are no points.
    return Item(count > 0 ? index % count : index);
}

int AnchorReference::Count() const {
    const Anchor* owner = anchor.Get();
    return owner ? owner->Count() : 0;
}

int AnchorReference::maxCount() const {
    const Anchor* owner = anchor.Get();
    return owner ? owner->maxCount : 0;
}

glm::vec2 AnchorReference::ScreenOffset() const {
    const AnchorPoint* first = First();
    return first ? first->ScreenOffset() : glm::vec2(0.0f);
}

void AnchorReference::ScreenOffset(glm::vec2 value) {
    if (AnchorPoint* first = First()) first->ScreenOffset(value);
}

glm::vec2 AnchorReference::ScreenPosition() const {
    const AnchorPoint* first = First();
    return first ? first->ScreenPosition() : glm::vec2(0.0f);
}

glm::vec3 AnchorReference::WorldPosition() const {
    const AnchorPoint* first = First();
    ENGINE_FAIL_IF_V(first == nullptr, glm::vec3(0.0f), "Error in anchor " + id);
    return first->WorldPosition();
}

glm::vec3 AnchorReference::WorldDirection() const {
    AnchorPoint* first = First();
    return first ? first->WorldDirection() : glm::vec3(0.0f);
}

AnchorPoint* AnchorReference::NearestWorldPoint(glm::vec3 position) const {
    Anchor* owner = anchor.Get();
    return owner ? owner->NearestWorldPoint(position) : nullptr;
}

AnchorPoint* AnchorReference::NearestNavmeshPoint(const CharacterBehaviour* character) const {
    Anchor* owner = anchor.Get();
    return owner ? owner->NearestNavmeshPoint(character) : nullptr;
}

AnchorPoint* AnchorReference::FarthestNavmeshPoint(const CharacterBehaviour* character) const {
    Anchor* owner = anchor.Get();
    return owner ? owner->FarthestNavmeshPoint(character) : nullptr;
}

void AnchorReference::Add(engine::Component* owner, const AnchorPoint& point, const std::string& fieldName) {
    if (!anchor) {
        // The dereference after this block relies on Create having bound the new anchor to this
        // reference. The colour is then recomputed from the id as it stands after creation.
        Anchor::Create(fieldName, this, owner);
        ResetColor();
    }
    anchor->Add(point);
}

std::string AnchorReference::ToString() const {
    // Without a first point this also raises the error of WorldPosition, then prints zeros.
    return "W " + Text(WorldPosition()) + " S " + Text(ScreenPosition());
}
