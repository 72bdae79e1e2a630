/*
 * Checks when a remembered pose may still be relied on, by changing one thing at a time in a small
 * hierarchy and asking the memo again. The changes are never undone; each case records afresh and
 * so starts from what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GameTestFixture.h"
#include "characters/PoseMemo.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

class PoseMemoTest : public GameTestFixture {};

// A chain of root, body and head: the memo holds until any local value up the chain or the chain itself
// changes, and a chain deeper than it keeps is never held.
TEST_F(PoseMemoTest, HoldsUntilTheTransformOrAnAncestorChanges) {
    engine::Transform* root = engine::SceneObject::Create("Root")->GetTransform();
    engine::Transform* body = engine::SceneObject::Create("Body", root)->GetTransform();
    engine::Transform* head = engine::SceneObject::Create("Head", body)->GetTransform();
    engine::Transform* other = engine::SceneObject::Create("Other")->GetTransform();
    head->localPosition = {0.0f, 1.6f, 0.0f};

    PoseMemo memo;
    EXPECT_FALSE(memo.Holds(head)) << "nothing recorded";
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // Order matters: the last case takes the body away from the parent that the case before gave
    // it. The negative zero compares equal to the old value with ==, so the memo has to tell the
    // two apart by more than ordinary float comparison.
    const Case cases[] = {
        {"the head moves", [&] { head->localPosition.x += 1.0f; }},
        {"the body turns", [&] { body->localRotation = glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f)); }},
        {"the root scales", [&] { root->localScale = glm::vec3(2.0f); }},
        {"a zero turns negative", [&] { root->localPosition.z = -0.0f; }},
        {"the body changes parent", [&] { body->SetParent(other, false); }},
        {"the body leaves its parent", [&] { body->SetParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memo.Record(head);
        EXPECT_TRUE(memo.Holds(head));
        // The body is part of the recorded chain, yet the memo answers for the recorded transform
        // alone.
        EXPECT_FALSE(memo.Holds(body)) << "another transform";
        c.change();
        EXPECT_FALSE(memo.Holds(head));
    }
    memo.Record(head);
    memo.Forget();
    EXPECT_FALSE(memo.Holds(head));

    engine::Transform* deep = head;
    // The body has no parent by now, so the chain is body, head and four more, six in all. Nothing
    // changes after Record, so the refusal below comes from the depth alone.
    for (int i = 0; i < 4; ++i) deep = engine::SceneObject::Create("Deeper", deep)->GetTransform();
    memo.Record(deep);
    EXPECT_FALSE(memo.Holds(deep));
}

}  // namespace
