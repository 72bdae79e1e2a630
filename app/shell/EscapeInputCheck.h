#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace KTN {

// The device's back key closes the top popup (when it allows it); with no popup it lifts the main
// screen's back-button block. Nothing at the end of a level or during a minigame.
class EscapeInputCheck : public engine::Component {
public:
    ENGINE_TYPE(EscapeInputCheck, engine::Component)
    void OnFrame() override;
};

}  // namespace KTN
