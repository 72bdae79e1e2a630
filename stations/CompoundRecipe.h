#pragma once

// One step of a recipe: the ingredient added and the compound's look after it.
class CompoundRecipeStep {};

// A recipe of an assembler: its steps in order.
class CompoundRecipe {
public:
    using Step = CompoundRecipeStep;
};
