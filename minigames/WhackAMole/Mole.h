#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
}
namespace KTN {
class Pointable;
}
class MoleChallenge;

// One target of the whack-a-mole challenge: it pops up (Show), stays up for the challenge's delay of level
// time and hides by itself; a tap while it is up catches it (moleFound with its transform). The challenge
// is told whenever the mole starts hiding, so that it can show another.
//   state    clicked  hidden   left by
//   hidden   true     true     Show -> up
//   up       false    false    the delay -> hiding; a tap -> caught; FastHide -> hidden
//   hiding   true     false    the end of its animation -> hidden; Show -> up; FastHide -> hidden
//   caught   true     false    as hiding
class Mole : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Mole, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<Mole>& r);

    void SetParentChallenge(MoleChallenge* challenge) { parentChallenge = challenge; }
    // Up: "Show", the pop sound, a new self-hide wait, and no pending end-of-animation wait.
    void Show();
    // Hiding: "Hide", the challenge told, and the end-of-animation wait.
    void Hide();
    // Hidden at once ("FastHide"); the self-hide wait keeps running and the challenge is not told.
    void FastHide();
    bool IsHidden() const { return hidden; }
    // The player's tap: only an up mole is caught.
    void Onclicked();

    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<KTN::Pointable> myPointable;
    MoleChallenge* parentChallenge = nullptr;
    bool clicked = true;
    bool hidden = true;

private:
    engine::Routine SelfHide();
    engine::Routine EndOfAnimation();
    void RestartEndOfAnimation();

    engine::RoutineHandle selfHideRoutine;
    engine::RoutineHandle endOfAnimationRoutine;
};
