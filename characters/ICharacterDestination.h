#pragma once
#include <string>

class AnchorPoint;
class CharacterBehaviour;

// Anything a character can walk to: every game button and station, or a free point.
class ICharacterDestination {
public:
    virtual ~ICharacterDestination() = default;

    // Where that character should stand; none when there is no reachable point.
    virtual AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour* character) = 0;
    // The destination's name (a scene object's name).
    virtual std::string name() const = 0;
};
