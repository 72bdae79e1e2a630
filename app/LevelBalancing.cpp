/*
 * Describes a level's balancing values and finds the objects that belong to the level. The
 * location and the customer list holder are looked up on first use and kept in references that
 * Describe leaves out. A failed search is not remembered, so the next call searches again.
 */
#include "app/LevelBalancing.h"

#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"
#include "level/LevelComposition.h"
#include "level/LevelCustomerList.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"

void LevelBalancing::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("levelNumber", levelNumber);
    visitor.Field("isChallenge", isChallenge);
    visitor.Field("isGameIntro", isGameIntro);
    visitor.Field("showShop", showShop);
    visitor.Field("starScore", starScore);
    visitor.Field("serviceDuration", serviceDuration);
}

Location* LevelBalancing::location() {
    if (Location* cached = _location.Get()) return cached;
    for (Location* location : LevelsManifest::GetLocations()) {
        if (!engine::IsAlive(location)) continue;
        for (const LevelComposition& level : location->levels)
            if (level.balancing == this) {
                // The break leaves just the inner loop, so later locations are still searched and
                // overwrite this one. If locations 1 and 3 both list the balancing, 3 is the
                // result.
                _location = location;
                break;
            }
    }
    return _location.Get();
}

LevelCustomerList* LevelBalancing::CustomerListHolder() {
    if (LevelCustomerList* cached = _customerListHolder.Get()) return cached;
    _customerListHolder = engine::Runtime::Current().FindObjectOfType<LevelCustomerList>();
    return _customerListHolder.Get();
}

std::vector<CustomerParameters>* LevelBalancing::customerOrderList() {
    LevelCustomerList* holder = CustomerListHolder();
    // Points into the holder's own vector, so changes made through it change the holder, and it
    // must not be kept beyond the holder's life.
    return holder ? &holder->customerList : nullptr;
}
