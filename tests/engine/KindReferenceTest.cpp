// Reference fields, casts and searches of a type that the describing unit sees only declared
// (KindHolder.cpp): the registry answers for the type by its declared name.
#include <gtest/gtest.h>

#include "KindHolder.h"
#include "TempContentFixture.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace kindtest {

// A base ahead of the engine's, so that a lamp and the engine object it is sit at different addresses.
struct Glow {
    virtual ~Glow() = default;
    float brightness = 1.0f;
};

class Lamp : public Glow, public engine::Component {
public:
    ENGINE_TYPE(Lamp, engine::Component)
};

}  // namespace kindtest

namespace {

using kindtest::KindHolder;
using kindtest::Lamp;

// A hall holding the references, with a porch lamp below it.
constexpr const char* kHall = R"({"objects": [
  {"id": 1, "name": "Hall", "parent": 0, "components": [
    {"id": 2, "type": "Transform", "fields": {}},
    {"id": 3, "type": "KindHolder", "fields": {
      "lamp": {"ref": 5}, "lampRef": {"ref": 4}, "lamps": [{"ref": 5}, {"ref": 2}, null],
      "unlisted": {"ref": 5}}}]},
  {"id": 4, "name": "Porch", "parent": 1, "components": [{"id": 5, "type": "Lamp", "fields": {}}]}
]})";

class KindReferenceTest : public TempContentFixture {
protected:
    void SetUp() override {
        TempContentFixture::SetUp();
        engine::TypeRegistry::Global().Register<Lamp>();
        engine::TypeRegistry::Global().Register<KindHolder>();
        Write("Scenes/Hall.scene.json", kHall);
        runtime = std::make_unique<engine::Runtime>(content.string());
    }

    // The hall's holder and the porch's lamp, loaded.
    std::pair<KindHolder*, Lamp*> LoadHall() {
        runtime->Scenes().LoadScene("Scenes/Hall");
        engine::SceneObject* hall = runtime->FindObject("Hall");
        engine::SceneObject* porch = runtime->FindObject("Porch");
        if (!hall || !porch) return {nullptr, nullptr};
        return {hall->GetComponent<KindHolder>(), porch->GetComponent<Lamp>()};
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(KindReferenceTest, LoadedFieldsOfADeclaredTypeReadItsObjectsAndNoneOfAnotherOrUnregisteredType) {
    engine::LogCapture log;
    auto [holder, lamp] = LoadHall();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(holder->lamp, lamp);
    EXPECT_EQ(holder->lampRef.Get(), lamp) << "the porch's lamp, found on the object the field names";
    EXPECT_EQ(holder->lamps, (std::vector<Lamp*>{lamp, nullptr, nullptr}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "field 'lamps[1]': 'Hall (Transform)' is not a Lamp"), 1);
    EXPECT_EQ(holder->unlisted, nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "field 'unlisted': the type Unlisted was never registered; the reference reads none"),
              1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2) << "one line each";
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0) << "every member was read";

    // The weak reference holds the lamp's own liveness record.
    engine::DestroyImmediate(runtime->FindObject("Porch"));
    EXPECT_EQ(holder->lampRef.Get(), nullptr);
}

TEST_F(KindReferenceTest, ACopyPointsAtItsOwnLampAndCastsAndSearchesFindTheSameObjects) {
    engine::LogCapture log;
    auto [holder, lamp] = LoadHall();
    ASSERT_NE(holder, nullptr);
    auto* copy = engine::Instantiate(holder);
    ASSERT_NE(copy, nullptr);
    Lamp* copied =
        copy->GetSceneObject()->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Lamp>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, lamp);
    EXPECT_EQ(copy->lamp, copied);
    EXPECT_EQ(copy->lampRef.Get(), copied);
    EXPECT_EQ(copy->lamps, (std::vector<Lamp*>{copied, nullptr, nullptr}));

    engine::Object* asObject = lamp;
    EXPECT_EQ(KindHolder::AsObject(lamp), asObject);
    EXPECT_EQ(KindHolder::AsLamp(asObject), lamp);
    EXPECT_EQ(KindHolder::AsLamp(holder), nullptr);
    EXPECT_EQ(KindHolder::FirstLamp(), lamp) << "the first active one, as FindObjectOfType answers";
    runtime->FindObject("Porch")->SetActive(false);
    EXPECT_EQ(KindHolder::FirstLamp(), copied);
}

}  // namespace
