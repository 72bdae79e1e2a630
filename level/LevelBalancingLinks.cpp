// The balancing asset's field list and its lookups of the level's objects. They name customer, level and
// cinematic types, which the settings wing below them only declares.
#include <algorithm>

#include "app/data/ContentBounds.h"
#include "app/data/LevelBalancing.h"
#include "characters/CustomerConstraint.h"
#include "characters/CustomerParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"
#include "framework/Music.h"
#include "level/LevelCustomerList.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"

void LevelBalancing::Describe(engine::FieldVisitor& visitor) {
    PlayableSettingsAsset::Describe(visitor);
    visitor.Field("displayName", displayName);
    // An absent description stays absent when saved and loaded; an empty text stays empty.
    bool hasDescription = objectiveDescription.has_value();
    std::string description = objectiveDescription.value_or(std::string());
    if (visitor.IsReading()) {
        // The marker detects a field that was not there: if the visitor leaves the text alone, the
        // marker survives and objectiveDescription keeps what it had. A stored empty text replaces
        // the marker and gives a present but empty description.
        description.assign("\x01");
        visitor.Field("objectiveDescription", description);
        if (description != "\x01") objectiveDescription = description;
    } else if (hasDescription) {
        visitor.Field("objectiveDescription", description);
    }
    visitor.Field("levelNumber", levelNumber);
    visitor.Field("overrideLocationAmbienceSFX", overrideLocationAmbienceSFX);
    visitor.Field("isChallenge", isChallenge);
    visitor.Field("isGameIntro", isGameIntro);
    visitor.Field("locationType", locationType);
    visitor.Field("hideTray", hideTray);
    visitor.Field("showShop", showShop);
    visitor.Field("hasMouse", hasMouse);
    visitor.Field("frogsAmount", frogsAmount);
    visitor.Field("balancingConstraint", balancingConstraint);
    visitor.Field("overrideTraySize", overrideTraySize);
    visitor.Field("traySize", traySize, 1, ContentBounds::kMaxTraySize);
    visitor.Field("IngamePlayableData", IngamePlayableData);
    visitor.Field("cinematicBalance", cinematicBalance);
    visitor.Field("starScore", starScore);
    // The lower limit of 1 matters to the scheduler, which divides the shift's time by this
    // duration.
    visitor.Field("serviceDuration", serviceDuration, 1, ContentBounds::kMaxShiftMs);
    visitor.Field("ObjectiveSettings", ObjectiveSettings);
    visitor.Field("uiVisibility", uiVisibility);
}

// Finds the location whose level list points to this very balancing and keeps it for later calls.
// The scan runs on after a match, so with two locations listing the same balancing the later one
// is kept. If none matches, nothing is kept and the next call scans again.
Location* LevelBalancing::location() {
    if (Location* cached = _location.Get()) return cached;
    for (Location* candidate : LevelsManifest::GetLocations()) {
        if (!engine::IsAlive(candidate)) continue;
        const auto& levels = candidate->levels;
        if (std::any_of(levels.begin(), levels.end(),
                        [&](const LevelComposition& l) { return l.balancing == this; }))
            _location = candidate;
    }
    return _location.Get();
}

// Searches the scene once and then answers from the kept reference. A failed search is repeated on
// the next call, so asking before the level's scenes are loaded does not fix the answer to null.
LevelCustomerList* LevelBalancing::CustomerListHolder() {
    if (LevelCustomerList* cached = _customerListHolder.Get()) return cached;
    _customerListHolder = engine::Runtime::Current().FindObjectOfType<LevelCustomerList>();
    return _customerListHolder.Get();
}

// Points into the holder component, so the result must not be kept across a wait in which the
// scenes may be unloaded; PlayCurrentLevel asks again for that reason.
std::vector<CustomerParameters>* LevelBalancing::customerOrderList() {
    LevelCustomerList* holder = CustomerListHolder();
    return holder ? &holder->customerList : nullptr;
}

CustomerConstraint* LevelBalancing::GetBalancingConstraints() {
    LevelCustomerList* holder = CustomerListHolder();
    return holder ? holder->balancingConstraint : nullptr;
}
