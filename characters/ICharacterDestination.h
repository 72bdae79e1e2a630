#pragma once

// Anything a character can walk to: every game button and station, or a free point.
class ICharacterDestination {
public:
    virtual ~ICharacterDestination() = default;
};
