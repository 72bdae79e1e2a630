#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace engine {
class Camera;
}

namespace KTN {

class Pointable;

// The scene's picker of world-space pointables: once a frame it turns the pointer into a world point,
// picks at most one pointable under it (priority first, then the smallest z; ties to the last registered)
// and raises enter, exit, pressed, released and clicked. While any owner bit of BlockedBy is set nothing
// happens at all.
class PointerManager : public Singleton<PointerManager> {
public:
    ENGINE_TYPE(PointerManager, Singleton<PointerManager>)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<PointerManager>& r);
#endif
    PointerManager();
    void Describe(engine::FieldVisitor& visitor) override;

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

    // The singleton's step, then the platform's multi-touch switch.
    void OnCreated() override;
    void OnFrame() override;
    void OnGuiPass() override;
    // The registered list goes with the manager.
    void OnDestroyed() override;

    // Every enabled pointable of the loaded scenes, in registration order (class-wide).
    static std::vector<Pointable*>& pointableObjects();
    // Throws "Already in pointable list : " + the hierarchy path when it is registered already.
    static void AddPointableObject(Pointable* pointable);
    static void RemovePointableObject(Pointable* pointable);
    static void ClearPointableList();

    // Sets the bits when `value`, else clears them.
    void SetBlockTo(int blocker, bool value) {
        value ? BlockedBy |= blocker : BlockedBy &= ~blocker;
    }
    void BlockFor(int blocker) {
        SetBlockTo(blocker, true);
    }
    void UnblockFor(int blocker) {
        SetBlockTo(blocker, false);
    }
    bool IsBlocked() const {
        return BlockedBy != 0;
    }
    bool IsBlockedBy(int blocker) const {
        return (BlockedBy & blocker) != 0;
    }
    // A blank and the name of each named bit that is set, in bit order.
    virtual std::string GetBlockerList() const;

#if GAME_DEVELOPMENT
    // Cheat: shows what blocks and how many pointables are registered, and toggles showBlocks.
    static void PointableStatus();
#endif

    std::vector<Pointable*> pointedObjects;
    std::vector<Pointable*> newlyPointedObjects;
    // Held weakly: a pointable destroyed while pressed is skipped at the release.
    std::vector<engine::Ref<Pointable>> pressedObjects;
    engine::Ref<engine::Camera> myCamera;
    bool enableMultiTouch = false;
    int BlockedBy = 0;
    bool showBlocks = false;

protected:
    // The names of `bits` among (bit, name) pairs, each after a blank.
    static std::string NamesOf(int bits, std::initializer_list<std::pair<int, const char*>> names);

private:
    std::vector<Pointable*> walked;  // the copy a frame's walk goes over
};

}  // namespace KTN
