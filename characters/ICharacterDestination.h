#pragma once
#include <string>

class AnchorPoint;
class CharacterBehaviour;

// Anything a character can walk to: every game button and station, or a free point.
class ICharacterDestination {
public:
    virtual ~ICharacterDestination() = default;
    // Where this character should stand; none when it has no point for it.
    virtual AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour* character) = 0;
    virtual std::string name() const = 0;
};
