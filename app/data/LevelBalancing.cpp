/*
 * Passes a level's settings to a visitor and, after reading, drops references by which the asset
 * would name itself. It also finds two related objects: the location through a function slot
 * filled from outside, and the customer holder through a search of the current runtime. Both
 * lookups try a cached reference first and store what they find.
 */
#include "app/data/LevelBalancing.h"

#include <string>
#include <vector>

#include "app/data/ContentBounds.h"
#include "engine/EnumField.h"
#include "engine/FieldVisitor.h"
#include "engine/Kind.h"
#include "engine/Runtime.h"
#include "framework/Music.h"

void LevelBalancing::Describe(engine::FieldVisitor& visitor) {
    PlayableSettingsAsset::Describe(visitor);
    visitor.Field("displayName", displayName);
    // An absent description stays absent when saved and loaded; an empty text stays empty.
    bool hasDescription = objectiveDescription.has_value();
    std::string description = objectiveDescription.value_or(std::string());
    if (visitor.IsReading()) {
        // This marker tells an untouched field from an empty one. If it is still there after the
        // visit, objectiveDescription keeps what it had; a stored "" overwrites the marker and
        // becomes an empty text.
        description.assign("\x01");
        visitor.Field("objectiveDescription", description);
        if (description != "\x01") objectiveDescription = description;
    } else if (hasDescription) {
        visitor.Field("objectiveDescription", description);
    }
    visitor.Field("levelNumber", levelNumber, 0, ContentBounds::kMaxLevelNumber);
    visitor.Field("overrideLocationAmbienceSFX", overrideLocationAmbienceSFX);
    visitor.Field("isChallenge", isChallenge);
    visitor.Field("isGameIntro", isGameIntro);
    engine::EnumField(visitor, "locationType", locationType, LocationType::Lobby, LocationType::Office);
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
    visitor.Field("serviceDuration", serviceDuration, 1, ContentBounds::kMaxShiftMs);
    visitor.Field("ObjectiveSettings", ObjectiveSettings);
    visitor.Field("uiVisibility", uiVisibility);
    // The checks below change fields, so they run only on reading; writing leaves the asset as it
    // is.
    if (!visitor.IsReading()) return;
    // A balancing that names itself where another asset belongs plays nothing there: said, and left out.
    if (std::erase(IngamePlayableData, this) > 0)
        visitor.Invalid("IngamePlayableData",
                        "the level balancing '" + GetName() +
                            "' lists itself among its playables; the entry is left out");
    if (ObjectiveSettings == this) {
        visitor.Invalid("ObjectiveSettings", "the level balancing '" + GetName() +
                                                 "' names itself as its objective settings; none is used");
        ObjectiveSettings = nullptr;
    }
}

void LevelBalancing::UiVisibility::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("hud", hud);
    visitor.Field("tray", tray);
    visitor.Field("smcMeter", smcMeter);
    visitor.Field("counter", counter);
}

LevelBalancing::ManifestLinks& LevelBalancing::Manifest() {
    static ManifestLinks links;
    return links;
}

Location* LevelBalancing::location() {
    if (Location* cached = _location.Get()) return cached;
    const ManifestLinks& manifest = Manifest();
    // An empty slot counts as no location. A miss is not remembered, so the next call asks the
    // manifest again.
    if (Location* found = manifest.lastLocationListing ? manifest.lastLocationListing(*this) : nullptr)
        _location = engine::KindRef(found);
    return _location.Get();
}

LevelCustomerList* LevelBalancing::CustomerListHolder() {
    if (LevelCustomerList* cached = _customerListHolder.Get()) return cached;
    // Searches the runtime only once the cached holder is gone, and again on each call while none
    // is found.
    _customerListHolder = engine::KindRef(engine::Runtime::Current().FindObjectOfKind<LevelCustomerList>());
    return _customerListHolder.Get();
}

bool LevelBalancing::HasObjective() const {
    // The comparison is exact: "none" means no objective, but "None" would count as one. The
    // absent case is tested first, because the text may only be dereferenced when it exists.
    return !objectiveDescription || (!objectiveDescription->empty() && *objectiveDescription != "none");
}
