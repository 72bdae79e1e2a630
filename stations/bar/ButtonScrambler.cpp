/*
 * Shuffles product buttons by trading places pair by pair, while the list itself keeps its order.
 * Scramble checks the list and draws the pairs; Exchange moves all that belongs to a place.
 */
#include "stations/bar/ButtonScrambler.h"

#include <utility>

#include "app/ui/Pointable.h"
#include "characters/PlaneAnchor.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/MethodBinding.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "stations/ProductButton.h"

namespace {
constexpr size_t kMaxButtons = 64;

void RefreshHitbox(ProductButton* button) {
    button->EnableHitbox(false);
    button->EnableHitbox(true);
}
}  // namespace

void ButtonScrambler::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("scrambleList", scrambleList, kMaxButtons);
}

void ButtonScrambler::Reflect(engine::Reflection<ButtonScrambler>& r) {
    r.Add(engine::Method("Scramble", &ButtonScrambler::Scramble));
}

void ButtonScrambler::Scramble() {
    // All entries are checked before the first swap, so a missing button cannot leave the shelf
    // half shuffled.
    for (size_t n = 0; n < scrambleList.size(); ++n)
        ENGINE_FAIL_IF(!engine::IsAlive(scrambleList[n]), "ButtonScrambler " + GetSceneObject()->GetName() +
                                                              ": scrambleList entry " + std::to_string(n) +
                                                              " is none; nothing is scrambled");
    // The partner always comes from below i, never i itself, which makes the result one cycle. For
    // A, B, C on places 1, 2, 3, drawing 0 twice swaps A with C, then B with A: A ends on 2, B on
    // 3, C on 1.
    for (size_t i = scrambleList.size(); i-- > 1;) {
        const auto j = static_cast<size_t>(engine::Random::Current().Int(0, static_cast<int>(i) - 1));
        Exchange(scrambleList[i], scrambleList[j]);
    }
}

void ButtonScrambler::Exchange(ProductButton* p0, ProductButton* p1) {
    if (p0 == nullptr || p1 == nullptr || p0 == p1) return;
    engine::Transform* t0 = p0->GetTransform();
    engine::Transform* t1 = p1->GetTransform();
    const glm::vec3 position = t0->GetPosition();
    t0->SetPosition(t1->GetPosition());
    t1->SetPosition(position);
    // These points belong to the place, not the product: the hero must walk to where the button
    // now stands.
    std::swap(p0->heroPoints, p1->heroPoints);
    std::swap(p0->hintPoint, p1->hintPoint);
    PlaneAnchor* a0 = p0->GetComponent<PlaneAnchor>();
    PlaneAnchor* a1 = p1->GetComponent<PlaneAnchor>();
    if (a0 != nullptr && a1 != nullptr) std::swap(a0->OffsetAnchor, a1->OffsetAnchor);
    // Toggled after the move, so the hitboxes are switched back on at their new places.
    RefreshHitbox(p0);
    RefreshHitbox(p1);
    std::swap(p0->workAnimation, p1->workAnimation);
}

void RegisterTypesOfButtonScrambler(engine::TypeRegistry& registry) {
    registry.Register<ButtonScrambler>();
}
