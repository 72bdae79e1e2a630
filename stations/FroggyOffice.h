#pragma once

// The office's pet.
class FroggyOffice {
public:
    // True when the pet of the current level is a cat (else it is a frog); one for the runtime.
    static bool& IsCat();
};
