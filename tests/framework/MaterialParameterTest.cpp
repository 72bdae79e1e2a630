/*
 * Checks a named, typed material value through its whole use: blending, lookup of its property id,
 * writing to and reading from a Material or a PropertyBlock, loading from JSON and printing. The
 * two helpers build the parameters, and the tests follow the order a blend needs: Zero() gives an
 * empty value of the right name and type, Add() accumulates weighted values into it, and
 * SetMaterial() writes the sum out. Reading goes the other way, through a constructor that takes a
 * parameter as the key and a material or block as the source. A type outside the known four must
 * end in std::out_of_range rather than in a wrong value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "GameTestFixture.h"
#include "engine/JsonFields.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"
#include "framework/MaterialParameter.h"

using engine::Color;
using engine::Material;
using engine::PropertyBlock;
using KTN::MaterialParameter;
using Type = MaterialParameter::EPameterType;

namespace {

// The type is not set here, so this relies on a new parameter being a Float one; the "Float _Alpha
// = 0.50" text expected further down depends on that default.
MaterialParameter Float(const char* name, float value) {
    MaterialParameter p;
    p.name = name;
    p.floatValue = value;
    return p;
}

// The value stays at its default. The result serves as a blend target, as a key for reading a
// value back, or as a base whose value the test fills in. The type is not checked, so a number
// outside the enum can be passed as well.
MaterialParameter Of(Type type, const char* name) {
    MaterialParameter p;
    p.name = name;
    p.parameterType = type;
    return p;
}

TEST(MaterialParameter, WeightedBlendAddsEachValueTimesItsWeight) {
    // A material track's blend: two clips at 0.25 and 0.5, the default filling the missing 0.25.
    const MaterialParameter fallback = Float("_Alpha", 1.0f);
    // Zero() returns a new parameter and leaves the fallback untouched, which matters because the
    // fallback itself is added to the blend later.
    MaterialParameter blend = fallback.Zero();
    EXPECT_EQ(blend.floatValue, 0.0f);
    blend.Add(Float("_Alpha", 2.0f), 0.25f);
    blend.Add(Float("_Alpha", 4.0f), 0.5f);
    blend.Add(fallback, 0.25f);
    // 2 * 0.25 + 4 * 0.5 + 1 * 0.25 = 0.5 + 2 + 0.25. The weights sum to 1, so the default only
    // fills what the clips leave open.
    EXPECT_FLOAT_EQ(blend.floatValue, 2.75f);

    MaterialParameter tint = Of(Type::Color, "_Color").Zero();
    MaterialParameter red = Of(Type::Color, "_Color");
    red.colorValue = {1.0f, 0.5f, 0.0f, 1.0f};
    tint.Add(red, 0.5f);
    EXPECT_EQ(tint.colorValue, (Color{0.5f, 0.25f, 0.0f, 0.5f}));  // alpha is blended too
}

TEST(MaterialParameter, IntsTruncateTheirScaledValueAndKeywordsSwitchAboveHalfWeight) {
    struct Case {
        const char* name;
        int start, added;
        float weight;
        int expected;
    };
    // The product is truncated before it is added, not the sum afterwards: 10 + (-3 * 0.5) adds -1
    // and gives 9, while truncating the sum 8.5 would give 8. The last row's product is
    // 8000000000, which does not fit an int and has to be clamped before the conversion.
    const Case ints[] = {
        {"1.5 truncated", 0, 3, 0.5f, 1},
        {"-1.5 truncated toward zero", 10, -3, 0.5f, 9},
        {"on top of the value held", 4, 3, 0.5f, 5},
        {"a product beyond the int range saturates", 0, 2000000000, 4.0f, INT_MAX},
    };
    for (const Case& c : ints) {
        SCOPED_TRACE(c.name);
        MaterialParameter value = Of(Type::Int, "_Count");
        value.intValue = c.start;
        MaterialParameter other = Of(Type::Int, "_Count");
        other.intValue = c.added;
        value.Add(other, c.weight);
        EXPECT_EQ(value.intValue, c.expected);
    }

    // The threshold is strict: a weight of exactly 0.5 leaves the keyword off, so two clips at
    // equal weight do not switch it on by themselves.
    for (auto [weight, expected] : {std::pair{0.5f, false}, {0.51f, true}, {0.0f, false}}) {
        SCOPED_TRACE(weight);
        MaterialParameter keyword = Of(Type::Keyword, "_GLOW");
        MaterialParameter on = Of(Type::Keyword, "_GLOW");
        on.keywordValue = true;
        keyword.Add(on, weight);
        EXPECT_EQ(keyword.keywordValue, expected);
    }
}

TEST(MaterialParameter, NameIdIsComputedOnFirstReadAndKeptByCopies) {
    MaterialParameter p = Float("_Alpha", 0.5f);
    const int id = p.NameID();
    // This first read fills the cache, which the checks after the rename depend on.
    EXPECT_EQ(id, Material::PropertyToId("_Alpha"));
    // Read once: a later change of the name does not compute it again.
    p.name = "_Other";
    EXPECT_EQ(p.NameID(), id);
    EXPECT_EQ(MaterialParameter(p).NameID(), id);
    EXPECT_EQ(p.Zero().NameID(), id);

    // A copy takes the id from its source, filling the source's cache on the way.
    MaterialParameter fresh = Float("_Emission", 1.0f);
    // The copy has to ask the source for its id while the source still has its old name. If it
    // copied an empty cache instead, the source would compute its id after the rename below and
    // give the one of "_Renamed".
    MaterialParameter copy(fresh);
    fresh.name = "_Renamed";
    EXPECT_EQ(fresh.NameID(), Material::PropertyToId("_Emission"));
    EXPECT_EQ(copy.NameID(), Material::PropertyToId("_Emission"));
    EXPECT_EQ(copy.floatValue, 1.0f);
}

// One table drives the write, the read back and both texts. A new type needs a row here with its
// own reader, since the value sits in a different field for each type.
TEST(MaterialParameter, EveryTypeIsWrittenToAMaterialReadBackAndDescribed) {
    Material material;
    material.SetColor("_Color", {0.0f, 0.0f, 0.0f, 1.0f});
    struct Case {
        MaterialParameter value;
        std::function<bool(const MaterialParameter&)> readBack;
        const char* status;
        const char* text;
    };
    MaterialParameter alpha = Float("_Alpha", 0.5f);
    MaterialParameter color = Of(Type::Color, "_Color");
    color.colorValue = {1.0f, 0.5f, 0.0f, 0.25f};
    MaterialParameter count = Of(Type::Int, "_Count");
    count.intValue = 3;
    MaterialParameter glow = Of(Type::Keyword, "_GLOW");
    glow.keywordValue = true;
    // The colour status shows 8-bit channels in hex: 1.0 gives FF, 0.5 * 255 = 127.5 is rounded up
    // to 80 and 0 gives 00. ToString() instead prints four channels with three decimals.
    const Case cases[] = {
        {alpha, [](auto& p) { return p.floatValue == 0.5f; }, "_Alpha = 0.50", "Float _Alpha = 0.50"},
        // The status of a colour ignores alpha.
        {color,
         [](auto& p) {
             return p.colorValue == Color{1.0f, 0.5f, 0.0f, 0.25f};
         },
         "_Color = 0xFF8000", "Color _Color = RGBA(1.000, 0.500, 0.000, 0.250)"},
        {count, [](auto& p) { return p.intValue == 3; }, "_Count = 3", "Int _Count = 3"},
        {glow, [](auto& p) { return p.keywordValue; }, "_GLOW = True", "Keyword _GLOW = True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.value.SetMaterial(material);
        // The key carries only the type and name, with a default value, so a match on the value
        // can only come from the material.
        EXPECT_TRUE(c.readBack(MaterialParameter(Of(c.value.parameterType, c.value.name.c_str()), material)));
        EXPECT_EQ(c.value.GetMaterialStatus(material), c.status);
        EXPECT_EQ(c.value.ToString(), c.text);
    }
    EXPECT_TRUE(material.IsKeywordEnabled("_GLOW"));
    // Writing a false keyword must actively disable it. Skipping the write would leave the keyword
    // on from the loop above.
    glow.keywordValue = false;
    glow.SetMaterial(material);
    EXPECT_FALSE(material.IsKeywordEnabled("_GLOW"));
    EXPECT_EQ(glow.GetMaterialStatus(material), "_GLOW = False");
}

TEST(MaterialParameter, LoadsFromDataAndTakesTheLoadedNamesId) {
    MaterialParameter p = Float("_Alpha", 0.0f);
    // Fills the cache with the id of "_Alpha" before loading. Without this read the later check
    // would pass even if loading kept a stale id.
    ASSERT_EQ(p.NameID(), Material::PropertyToId("_Alpha"));
    const auto data = nlohmann::json::parse(R"({"name": "_Color", "parameterType": 1,
        "colorValue": {"r": 1, "g": 0.5, "b": 0, "a": 1}})");
    // The data replaces the type as well as the name: the number 1 becomes Type::Color, so the
    // parameter that began as a float now uses its colour.
    EXPECT_EQ(engine::FieldsFromJson(p, data), 0);
    EXPECT_EQ(p.parameterType, Type::Color);
    EXPECT_EQ(p.colorValue, (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(p.NameID(), Material::PropertyToId("_Color"));
    EXPECT_EQ(engine::FieldsToJson(p)["name"], "_Color");
}

TEST(MaterialParameter, PropertyBlocksCarryFloatsAndColoursOnly) {
    PropertyBlock block;
    MaterialParameter color = Of(Type::Color, "_Color");
    color.colorValue = {0.0f, 1.0f, 0.0f, 0.5f};
    color.SetMaterial(block);
    Float("_Emission", 3.0f).SetMaterial(block);
    EXPECT_EQ(MaterialParameter(Of(Type::Color, "_Color"), block).colorValue, color.colorValue);
    EXPECT_EQ(MaterialParameter(Float("_Emission", 0.0f), block).floatValue, 3.0f);
    // The block status differs from the material status for colours: it prints four decimal
    // channels, alpha included, instead of a hex number.
    EXPECT_EQ(Float("_Emission", 0.0f).GetMaterialPropertyBlockStatus(block), "_Emission = 3.00");
    EXPECT_EQ(color.GetMaterialPropertyBlockStatus(block), "_Color = (0.00, 1.00, 0.00, 0.50)");

    // For these two types writing, describing and reading through a block are refused alike, so a
    // caller must sort them out before choosing a block as the target.
    for (Type type : {Type::Int, Type::Keyword}) {
        SCOPED_TRACE(static_cast<int>(type));
        const MaterialParameter p = Of(type, "_X");
        EXPECT_THROW(p.SetMaterial(block), std::out_of_range);
        EXPECT_THROW(p.GetMaterialPropertyBlockStatus(block), std::out_of_range);
        EXPECT_THROW(MaterialParameter(p, block), std::out_of_range);
    }
}

TEST(MaterialParameter, ATypeOutsideTheFourIsRefusedByEveryOperation) {
    // A damaged data file can hold any number there.
    const MaterialParameter bad = Of(static_cast<Type>(7), "_X");
    Material material;
    PropertyBlock block;
    MaterialParameter target = Float("_X", 0.0f);
    // Both sides get the same bad type, so Add() has to refuse the type itself and not merely a
    // mismatch between the two.
    target.parameterType = bad.parameterType;
    // A copy is made (lists of parameters are copied whole), and refuses the same operations.
    const MaterialParameter copy(bad);
    EXPECT_EQ(copy.parameterType, bad.parameterType);
    EXPECT_THROW(copy.ToString(), std::out_of_range);
    EXPECT_THROW(MaterialParameter(bad, material), std::out_of_range);
    EXPECT_THROW(MaterialParameter(bad, block), std::out_of_range);
    EXPECT_THROW(bad.Zero(), std::out_of_range);
    EXPECT_THROW(target.Add(bad, 1.0f), std::out_of_range);
    EXPECT_THROW(bad.SetMaterial(material), std::out_of_range);
    EXPECT_THROW(bad.SetMaterial(block), std::out_of_range);
    EXPECT_THROW(bad.GetMaterialStatus(material), std::out_of_range);
    EXPECT_THROW(bad.ToString(), std::out_of_range);
}

class MaterialParameterOnRenderers : public GameTestFixture {};

// Runs a full blend against live renderers by both routes, the renderer's own material and a
// property block, and expects the same visible colour from each.
TEST_F(MaterialParameterOnRenderers, BlendsReachARenderersOwnCopyOrItsBlockAndLeaveTheSharedMaterial) {
    Material shared;
    shared.SetColor("_Color", Color::white);
    auto* copied = engine::SceneObject::Create("Copied")->AddComponent<engine::MeshRenderer>();
    auto* blocked = engine::SceneObject::Create("Blocked")->AddComponent<engine::MeshRenderer>();
    copied->SetSharedMaterial(&shared);
    blocked->SetSharedMaterial(&shared);

    // Half of red over the default read from the renderer's material.
    MaterialParameter red = Of(Type::Color, "_Color");
    red.colorValue = Color::red;
    // Must be read before the blend is written to the same material, or the default would already
    // contain the result. Here it picks up white from the shared material.
    const MaterialParameter fallback(red, *copied->material());
    MaterialParameter blend = fallback.Zero();
    blend.Add(red, 0.5f);
    blend.Add(fallback, 0.5f);
    blend.SetMaterial(*copied->material());

    PropertyBlock block;
    blend.SetMaterial(block);
    blocked->SetPropertyBlock(block);

    // Half of red (1, 0, 0, 1) plus half of white (1, 1, 1, 1) gives (1, 0.5, 0.5, 1).
    const Color half{1.0f, 0.5f, 0.5f, 1.0f};
    EXPECT_EQ(copied->EffectiveColor(), half);
    EXPECT_EQ(blocked->EffectiveColor(), half);
    // Had material() returned the shared object, the write above would have tinted it, and with it
    // any other renderer that uses it.
    EXPECT_EQ(shared.GetColor("_Color"), Color::white);
}

}  // namespace
