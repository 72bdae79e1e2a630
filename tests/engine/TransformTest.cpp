#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

// The world matrix worked out afresh from the root down, as a reference for the cached one.
glm::mat4 FromRoot(const Transform* t) {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t->localPosition) *
                            glm::mat4_cast(t->localRotation) * glm::scale(glm::mat4(1.0f), t->localScale);
    return t->GetParent() ? FromRoot(t->GetParent()) * local : local;
}

glm::quat RotationFromRoot(const Transform* t) {
    return t->GetParent() ? RotationFromRoot(t->GetParent()) * t->localRotation : t->localRotation;
}

class TransformTest : public ::testing::Test {
protected:
    Runtime runtime;
    Transform* root = SceneObject::Create("Root")->GetTransform();
    Transform* middle = SceneObject::Create("Middle", root)->GetTransform();
    Transform* leaf = SceneObject::Create("Leaf", middle)->GetTransform();
    Transform* other = SceneObject::Create("Other")->GetTransform();

    // Reads every world value, so that each change below meets warm caches.
    void ReadAll() {
        for (Transform* t : {root, middle, leaf, other}) {
            (void)t->LocalToWorld();
            (void)t->WorldToLocal();
            (void)t->GetRotation();
            (void)t->GetLossyScale();
        }
    }
};

// A change anywhere above a transform, to its own fields or to its parent is seen at the next read of each
// world value, and exactly as a walk from the root would give it.
TEST_F(TransformTest, WorldValuesFollowEveryChangeAfterTheyWereRead) {
    other->localPosition = {50.0f, 0.0f, 0.0f};
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"the root moves",
         [&] {
             root->localPosition = {10.0f, -4.0f, 2.0f};
         }},
        {"the root turns", [&] { root->localRotation = glm::angleAxis(0.7f, glm::vec3(0, 0, 1)); }},
        {"the middle scales",
         [&] {
             middle->localScale = {2.0f, 3.0f, 1.0f};
         }},
        {"one component of the leaf changes", [&] { leaf->localPosition.x += 1.5f; }},
        {"the leaf is set in world space",
         [&] {
             leaf->SetPosition({1.0f, 2.0f, 3.0f});
         }},
        {"the middle moves under another root", [&] { middle->SetParent(other, false); }},
        {"the former root moves",
         [&] {
             root->localPosition = {-3.0f, 0.0f, 0.0f};
         }},
        {"the new root moves", [&] { other->localPosition.y = 9.0f; }},
        {"the leaf keeps its pose going to the root", [&] { leaf->SetParent(root, true); }},
        {"the leaf becomes a root", [&] { leaf->SetParent(nullptr, false); }},
        {"the middle comes back under the leaf", [&] { middle->SetParent(leaf, false); }},
    };
    for (const auto& [change, apply] : changes) {
        ReadAll();
        apply();
        for (const Transform* t : {root, middle, leaf, other}) {
            SCOPED_TRACE(change + ", " + t->GetSceneObject()->GetName());
            EXPECT_EQ(t->LocalToWorld(), FromRoot(t));
            EXPECT_EQ(t->WorldToLocal(), glm::inverse(FromRoot(t)));
            EXPECT_EQ(t->GetRotation(), RotationFromRoot(t));
            EXPECT_EQ(t->GetPosition(),
                      t->GetParent() ? glm::vec3(FromRoot(t->GetParent()) * glm::vec4(t->localPosition, 1.0f))
                                     : t->localPosition);
        }
    }
}

// A child made under a parent whose values are cached, and a child taken from a destroyed parent, read their
// own hierarchy's values.
TEST_F(TransformTest, NewAndOrphanedChildrenReadTheirOwnHierarchy) {
    root->localPosition = {5.0f, 0.0f, 0.0f};
    ReadAll();
    Transform* born = SceneObject::Create("Born", leaf)->GetTransform();
    born->localPosition = {1.0f, 0.0f, 0.0f};
    EXPECT_EQ(born->GetPosition(), glm::vec3(6.0f, 0.0f, 0.0f));
    born->SetParent(other, false);
    DestroyImmediate(root->GetSceneObject());
    Transform* again = SceneObject::Create("Again")->GetTransform();
    again->localPosition = {-2.0f, 0.0f, 0.0f};
    born->SetParent(again, false);
    EXPECT_EQ(born->GetPosition(), glm::vec3(-1.0f, 0.0f, 0.0f));
}

}  // namespace
