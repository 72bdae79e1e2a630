/*
 * Holds a refill order for a list of item buttons. Execute just announces the order, leaving the
 * refill to the listeners of the restock event, while the queries tell whether a button belongs to
 * it and whether a refill is of use.
 */
#include "stations/Restock.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/ItemButton.h"

void Restock::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("itemButtons", itemButtons);
    visitor.Field("quantity", quantity);
    visitor.Field("loop", loop);
}

void Restock::Execute() {
    KTN::GameEventSystem::Events().restock.Invoke(this);
}

std::string Restock::ToString() const {
    return "Restock " + std::to_string(quantity) + " to " + std::to_string(itemButtons.size()) +
           " item buttons " + (loop ? "loop" : "");
}

bool Restock::ContainsItem(const ItemButton* item) const {
    return std::find(itemButtons.begin(), itemButtons.end(), item) != itemButtons.end();
}

bool Restock::AnyItemNeedsRestocking() const {
    for (auto it = itemButtons.rbegin(); it != itemButtons.rend(); ++it) {
        ItemButton* button = *it;
        // The live check must come first, as the other tests dereference the button. A button at 4
        // of 5 counts; one at 5 of 5 does not.
        if (engine::IsAlive(button) && button->GetSceneObject()->ActiveInHierarchy() && button->hasStock &&
            button->CurrentQuantity() < button->maxQuantity)
            return true;
    }
    return false;
}
