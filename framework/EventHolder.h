#pragma once

namespace KTN {

// The catalogue of the game's named events, all created together with the event system.
class EventHolder {
public:
    EventHolder();
    ~EventHolder();
};

}  // namespace KTN
