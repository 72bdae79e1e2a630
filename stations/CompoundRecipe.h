#pragma once

// A recipe of an assembler: its steps in order.
class CompoundRecipe {
public:
    // One step: the ingredient added and the compound's look after it.
    class Step {};
};
