#pragma once
#include <string>
#include <vector>

#include "stations/ServiceResult.h"

class GameButton;
class ItemButton;

// A service result that refills item buttons.
class Restock : public ServiceResult {
public:
    void Describe(engine::FieldVisitor& visitor) override;

    // Raises restock with itself.
    void Execute() override;
    int GetMaxMoodGain() const override { return 0; }
    // "Restock <quantity> to <buttons> item buttons ", then "loop" when looping.
    std::string ToString() const override;
    bool ContainsItem(const ItemButton* item) const;
    // From the last button to the first: one active in the hierarchy, with stock, below its maximum.
    bool AnyItemNeedsRestocking() const;

    std::vector<ItemButton*> itemButtons;
    // The button that carries it; set by a restock button when enabled.
    GameButton* parentButton = nullptr;
    int quantity = 0;
    bool loop = false;
};
