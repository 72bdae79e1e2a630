#pragma once
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class ProductButton;

// Shuffles the places of product buttons: a random cyclic permutation, so with two or more buttons none
// keeps its place. A scene binds Scramble; nothing in the code calls it.
class ButtonScrambler : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ButtonScrambler, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<ButtonScrambler>& r);

    void Scramble();
    // Swaps the two buttons' places, hero and hint points, plane offsets and work animations.
    static void Exchange(ProductButton* p0, ProductButton* p1);

    std::vector<ProductButton*> scrambleList;
};
