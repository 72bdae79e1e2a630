#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/data/Fwd.h"
#include "app/data/PlayableSettingsAsset.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace KTN {
class Music;
class SFX;
}  // namespace KTN

// The balancing asset of one level (one shift). The customers live in the level's LevelCustomerList,
// which the asset finds and caches; played, a balancing runs as an in-level cinematic scene.
class LevelBalancing : public PlayableSettingsAsset {
public:
    ENGINE_TYPE(LevelBalancing, PlayableSettingsAsset)
    void Describe(engine::FieldVisitor& visitor) override;

    enum class LocationType { Lobby = 0, Bar = 1, Office = 2 };

    // Which interface parts show.
    struct UiVisibility {
        void Describe(engine::FieldVisitor& visitor);

        bool hud = true;
        bool tray = true;
        bool smcMeter = true;
        bool counter = false;
    };

    // The cached location when alive; otherwise the last location of the manifest listing this asset.
    Location* location();
    // The cached holder when alive; otherwise the first one in the loaded scenes. Its customers and its rule
    // are the holder's to give (LevelCustomerList::customerOrderList).
    LevelCustomerList* CustomerListHolder();
    // True unless the description is the empty text or "none" (an absent description counts).
    bool HasObjective() const;
    bool IntroPlayed() const { return _introPlayed; }
    void IntroPlayed(bool value) { _introPlayed = value; }

    // The walk of the levels manifest that `location` needs: the levels wing, which this wing does not
    // include, fills it when it registers its types. A plain function and no state of a run, so
    // process-wide, as the type registry is.
    struct ManifestLinks {
        // The last alive location of the manifest with a level composition of `balancing`; none when no
        // location lists it.
        Location* (*lastLocationListing)(const LevelBalancing& balancing) = nullptr;
    };
    static ManifestLinks& Manifest();

    std::string displayName;
    // Localization key of the objective's description; absent in a new asset.
    std::optional<std::string> objectiveDescription;
    int levelNumber = 0;
    KTN::Music* overrideLocationAmbienceSFX = nullptr;
    bool isChallenge = false;
    bool isGameIntro = false;
    LocationType locationType = LocationType::Lobby;
    bool hideTray = false;
    bool showShop = true;
    bool hasMouse = true;
    int frogsAmount = 1;
    CustomerConstraint* balancingConstraint = nullptr;
    int overrideTraySize = 4;
    int traySize = 4;
    std::vector<PlayableSettingsAsset*> IngamePlayableData;
    bool cinematicBalance = true;
    // Score thresholds of the first, second and third star.
    std::vector<int> starScore{100, 200, 300};
    // Length of the shift in level milliseconds.
    int serviceDuration = 300000;
    // The objective's settings.
    engine::Asset* ObjectiveSettings = nullptr;
    UiVisibility uiVisibility;

private:
    bool _introPlayed = false;
    engine::Ref<Location> _location;
    engine::Ref<LevelCustomerList> _customerListHolder;
};
