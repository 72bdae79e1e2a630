#pragma once
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace KTN {

// The scene's pointer manager: pointer input is ignored while any owner bit of BlockedBy is set.
class PointerManager : public Singleton<PointerManager> {
public:
    ENGINE_TYPE(PointerManager, Singleton<PointerManager>)

    // Owner bits; bit 8 has no name.
    enum eBlockedBy : int {
        None = 0,
        BaseGesture = 1,
        Blocker_UI = 2,
        Pause_Menu = 4,
        Shop = 16,
        Cinematic = 32,
        Challenge = 128,
    };

    // Sets the bits when `value`, else clears them.
    void SetBlockTo(int blocker, bool value) { value ? BlockedBy |= blocker : BlockedBy &= ~blocker; }
    void BlockFor(int blocker) { SetBlockTo(blocker, true); }
    void UnblockFor(int blocker) { SetBlockTo(blocker, false); }
    bool IsBlocked() const { return BlockedBy != 0; }
    bool IsBlockedBy(int blocker) const { return (BlockedBy & blocker) != 0; }

    int BlockedBy = 0;
};

}  // namespace KTN
