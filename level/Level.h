#pragma once
#include <cstdint>
#include <string>

// The kind of a level as the publisher layer knows it; stored as these numbers.
enum class LevelType : uint8_t { Unknown = 0, Story = 1, Bonus = 2, Challenge = 3 };

// The member name of a level type ("Story"); "Unknown" for a number outside the list.
const char* LevelTypeName(LevelType type);
// Its lower-case text, as the publisher layer writes it ("story"); "unknown" for a number outside the list.
const char* LevelTypeText(LevelType type);

// The publisher layer's record of one level: set by its constructor and read-only.
class Level {
public:
    Level() = default;
    Level(uint32_t chapter, uint32_t number, LevelType type)
        : _chapter(chapter), _number(number), _type(type) {}

    uint32_t chapter() const { return _chapter; }
    uint32_t number() const { return _number; }
    LevelType type() const { return _type; }
    // "chapter_number_type" with the type's lower-case text: "2_3_story"; "unknown" for another type.
    std::string ToString() const;

private:
    uint32_t _chapter = 0;
    uint32_t _number = 0;
    LevelType _type = LevelType::Unknown;
};
