#pragma once

// The delivery station: what the shop tunes of it. Its gameplay comes with its own subsystem.
class DeliveryStation {
public:
    // Added to each delivery refill (class-wide, set by a shop bonus; 0 at start).
    static int& UpgradeModificator();
};
