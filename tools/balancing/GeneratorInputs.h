#pragma once
// Development builds only: the balancing screen is a level designer's tool.
#if GAME_DEVELOPMENT
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class InputField;
class RectTransform;
class Transform;
}  // namespace engine

// A number field of the balancing screen that does not hold a whole number; the step that read it stops.
class NumberFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Balancing {
// The field's text as a whole number (blanks around it allowed); throws NumberFormatError naming `what`
// otherwise, a missing field included.
int ParseWholeNumber(const engine::InputField* field, std::string_view what);
// The weighted draw: a draw v of 0..1 against a mark that starts at 1 and drops by each weight / 100 in
// list order; the first entry the draw passes wins. -1 when none does.
int WeightedIndex(const std::vector<int>& percents);
// Parents a row's rectangle to the container, scale 1.
void PlaceRow(engine::RectTransform* rect, engine::Transform* container);
// The container's height becomes (cell height + vertical spacing) of its grid × rows; width unchanged.
void ResizeContainer(engine::RectTransform* container, size_t rows);
}  // namespace Balancing

// One entry of a weighted table: the weight typed in percent and the value it draws.
struct InputInfo {
    void Describe(engine::FieldVisitor& visitor);
    engine::InputField* Input = nullptr;
    int Value = 0;
};

// A weighted table of whole values (the likes-meter type, the spawn point).
class SmcGeneratorPanel : public engine::Component {
public:
    ENGINE_TYPE(SmcGeneratorPanel, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // The drawn entry's value; "Can't find smc value." and 0 when no entry wins.
    int GetRandomValue() const;

    std::vector<InputInfo> smcInputs;
};

// A range of whole numbers typed in two fields, both ends included.
class FromToInputGenerator : public engine::Component {
public:
    ENGINE_TYPE(FromToInputGenerator, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    int GetValue() const;

    engine::InputField* from = nullptr;
    engine::InputField* to = nullptr;
};

#endif
