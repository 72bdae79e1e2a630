#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "framework/SceneObjectByPath.h"

using engine::SceneObject;
using KTN::SceneObjectByPath;

namespace {

class SceneObjectByPathTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

}  // namespace

TEST_F(SceneObjectByPathTest, EmptyNameIsValidButFindsNothing) {
    SceneObject::Create("");
    SceneObjectByPath ref;
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(ref.IsValid());
}

TEST_F(SceneObjectByPathTest, FindsByNameAndCachesUntilDestroyed) {
    SceneObject* first = SceneObject::Create("Door");
    SceneObjectByPath ref{"Door", {}};
    EXPECT_EQ(ref.Get(), first);
    first->SetName("Renamed");
    EXPECT_EQ(ref.Get(), first);  // cached
    engine::DestroyImmediate(first);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref.IsValid());
    SceneObject* second = SceneObject::Create("Door");
    EXPECT_EQ(ref.Get(), second);
    EXPECT_TRUE(ref.IsValid());
}

TEST_F(SceneObjectByPathTest, FindsByPathAndOnlyActiveObjects) {
    SceneObject* lobby = SceneObject::Create("Lobby");
    SceneObject* nested = SceneObject::Create("Nested", SceneObject::Create("Holder")->GetTransform());
    SceneObject* innerLobby = SceneObject::Create("Lobby", nested->GetTransform());
    SceneObject* desk = SceneObject::Create("Desk", innerLobby->GetTransform());
    SceneObject* rootDesk = SceneObject::Create("Desk", lobby->GetTransform());

    EXPECT_EQ((SceneObjectByPath{"Lobby/Desk", {}}.Get()), rootDesk);
    EXPECT_EQ((SceneObjectByPath{"Nested/Lobby/Desk", {}}.Get()), desk);
    EXPECT_EQ((SceneObjectByPath{"/Nested/Lobby/Desk", {}}.Get()), nullptr);  // Nested is not a root
    EXPECT_EQ((SceneObjectByPath{"/Holder/Nested", {}}.Get()), nested);

    rootDesk->SetActive(false);
    EXPECT_EQ((SceneObjectByPath{"Lobby/Desk", {}}.Get()), desk);  // the inactive one is passed over
    desk->SetActive(false);
    SceneObjectByPath none{"Lobby/Desk", {}};
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_FALSE(none.IsValid());
}

TEST_F(SceneObjectByPathTest, SetTakesAnObjectAndItsNameAndIgnoresNone) {
    SceneObject* o = SceneObject::Create("Lift");
    SceneObjectByPath ref;
    ref.Set(o);
    EXPECT_EQ(ref.sceneObjectName, "Lift");
    EXPECT_EQ(ref.Get(), o);
    ref.Set(nullptr);
    EXPECT_EQ(ref.sceneObjectName, "Lift");
    EXPECT_EQ(ref.Get(), o);
}
