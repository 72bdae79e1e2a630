#pragma once
#include <string>

#include "app/ui/PointerManager.h"
#include "engine/TypeInfo.h"

// The game's pointer manager: blocks the pointer while the loading screen is up.
class MorvanePointerManager : public KTN::PointerManager {
public:
    ENGINE_TYPE(MorvanePointerManager, KTN::PointerManager)

    enum eMorvaneBlockedBy : int { Loading = 64 };

    // Bit 64 on `levelFinished` and `requestOpenLoadingScreen`, cleared on `requestCloseLoadingScreen`.
    void OnCreated() override;
    void OnDestroyed() override;
    std::string GetBlockerList() const override;

    void BlockForLoading() { BlockFor(Loading); }
    void UnblockForLoading() { UnblockFor(Loading); }
};
