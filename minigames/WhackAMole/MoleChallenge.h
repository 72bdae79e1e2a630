#pragma once

class Mole;

// What shows the moles (the level's whack-a-mole challenge): how long a shown mole stays up, and the call
// when one starts hiding, so that another can be shown. The challenge implements it.
class MoleChallenge {
public:
    // Milliseconds of level time a mole stays up before it hides by itself.
    virtual int DelayBeforeMoleHide() const = 0;
    virtual void OnMoleStartsHiding(Mole* mole) = 0;

protected:
    ~MoleChallenge() = default;
};
