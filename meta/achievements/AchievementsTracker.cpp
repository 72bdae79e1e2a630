/*
 * Connects the achievement definitions with the platforms that store their progress. GetInstance
 * builds the one tracker, and Create adds the platforms and leads each through authentication,
 * descriptions and records, where each step starts from the callback of the one before. Only the
 * local store's records start tracking in the definitions; those of other platforms are kept and
 * logged. In the other direction, ReportProgress sends a definition's completion to each platform
 * under that platform's own id. Both directions share platformsData, keyed by TypeName. Reporting
 * and the cheats that walk the definitions do nothing until a tracker exists.
 */
#include "meta/achievements/AchievementsTracker.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "app/data/Config.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/OutsideServices.h"
#include "engine/RuntimeLocal.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/Saturating.h"
#include "framework/debug/CheatFunction.h"
#include "framework/debug/CheatMessages.h"
#include "meta/achievements/AchievementDefinition.h"
#include "meta/achievements/AchievementsDirectory.h"
#include "meta/achievements/PersistentLocalSocial.h"

namespace Achievements {

namespace {

// Held in runtime-local storage. The message flag sits beside the tracker and not inside it, so
// messages can be switched and logged before a tracker exists.
struct TrackerState {
    std::unique_ptr<AchievementsTracker> instance;
    bool displayAchievementsMessage = true;
};

TrackerState& State() {
    return engine::RuntimeLocal<TrackerState>::Get();
}

// The shared empty vector lets callers loop over a reference even with a null directory. Entries
// can be null, so callers check each one.
const std::vector<AchievementDefinition*>& Definitions(const AchievementsDirectory* directory) {
    static const std::vector<AchievementDefinition*> none;
    return directory ? directory->achievementsDefinitions : none;
}
}  // namespace

AchievementsTracker::AchievementsTracker(AchievementsDirectory* directory) : directory(directory) {}

// The event system may already be gone when the tracker is destroyed, so it is asked for first and
// only unregistered from if present.
AchievementsTracker::~AchievementsTracker() {
    if (KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Never creates a tracker, unlike GetInstance. Null means that the state or the tracker in it has
// not been made.
AchievementsTracker* AchievementsTracker::Existing() {
    const TrackerState* state = engine::RuntimeLocal<TrackerState>::TryGet();
    return state ? state->instance.get() : nullptr;
}

bool AchievementsTracker::Exists() {
    return Existing() != nullptr;
}

bool& AchievementsTracker::displayAchievementsMessage() {
    return State().displayAchievementsMessage;
}

// Throws when there is no directory. The instance is still empty then, so a later call tries
// again.
AchievementsTracker& AchievementsTracker::GetInstance() {
    std::unique_ptr<AchievementsTracker>& instance = State().instance;
    if (instance) return *instance;
    AchievementsDirectory* directory = AchievementsDirectory::Instance();
    if (!directory) {
        Log("Creating achievement tracker");
        throw std::runtime_error("No Achievement directory found");
    }
    // The instance is stored before Create runs, because the local store can answer during Create
    // and code reached from there must already find the tracker through Existing. Calling Create
    // first would also let a nested GetInstance build a second one.
    instance.reset(new AchievementsTracker(directory));
    instance->Create();
    return *instance;
}

void AchievementsTracker::Create() {
    {
        // The listener is registered under this tracker, the same key the destructor unregisters.
        // The inner block ends the context before the platforms are set up.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.onProfileSelected.AddListener(KTN::Listener::Of(this, &AchievementsTracker::OnProfileChanged));
    }
    Log("Creating achievement tracker");
    // Without a config the game services are added too; only a config with isDisableSDKs set
    // leaves them out. The local store is added in either case, so progress is tracked without
    // SDKs.
    if (const Config* config = Config::Existing(); !config || !config->isDisableSDKs) {
        auto services = std::make_unique<GameServicesPlatform>();
        engine::GameServices::Activate(true);
        AddPlatform(std::move(services),
                    [](const AchievementDefinition& d) { return d.platformAchievementID; });
    }
    // The local store knows an achievement by its definition's name, the game services by
    // platformAchievementID.
    AddPlatform(std::make_unique<PersistentLocalSocial>(directory),
                [](const AchievementDefinition& d) { return d.GetName(); });
    // The local store answers at once, so its whole chain runs before the game services are asked.
    try {
        // Goes backwards because the local store was added last. Adding another platform after it
        // would change which one is asked first.
        for (auto platform = socialPlatforms.rbegin(); platform != socialPlatforms.rend(); ++platform) {
            IAchievementPlatform& target = **platform;
            Log("Authenticating player on platform " + target.TypeName());
            // The callback may come later, so it holds the platform by reference. That works
            // because each platform is owned through a unique_ptr, whose object stays in place
            // when the vector grows.
            target.Authenticate([this, &target](bool success, const std::string& error) {
                ProcessAuthentication(target, success, error);
            });
        }
    } catch (const std::exception& e) {
        Log(std::string("Something went wrong ") + e.what());
        engine::Debug::Log(e.what(), engine::LogType::Exception);
    }
}

void AchievementsTracker::AddPlatform(std::unique_ptr<IAchievementPlatform> platform,
                                      std::function<std::string(const AchievementDefinition&)> idFunction) {
    // TypeName has to be read before the platform is moved into the list on the next step. The
    // name must also be unique, since platforms of the same name would share one entry and the
    // later id function would replace the earlier.
    platformsData[platform->TypeName()].GetIDForPlatform = std::move(idFunction);
    socialPlatforms.push_back(std::move(platform));
}

// First link of the chain. On failure it ends here for this platform: no descriptions or records
// are loaded, but the platform stays in the list and is still sent progress.
void AchievementsTracker::ProcessAuthentication(IAchievementPlatform& platform, bool success,
                                                const std::string& error) {
    if (!success) {
        Log("Process authentication failed on platform " + platform.TypeName() + error);
        return;
    }
    Log("Authenticated as " + platform.userName() + " successfully on platform " + platform.TypeName());
    platform.LoadAchievementDescriptions([this, &platform](const std::vector<AchievementDescription>& d) {
        ProcessDescriptions(platform, d);
    });
}

// Second link, also the entry point after a profile change. The descriptions are stored before the
// records are requested, because ProcessAchievements reads them and may be called back at once.
void AchievementsTracker::ProcessDescriptions(IAchievementPlatform& platform,
                                              const std::vector<AchievementDescription>& descriptions) {
    Log("Got achievement descriptions on platform " + platform.TypeName());
    platformsData[platform.TypeName()].achievementDescriptions = descriptions;
    std::string lines = "ACHIEVEMENT DESCRIPTIONS : ";
    for (const AchievementDescription& d : descriptions)
        lines += "\n" + d.id + " " + d.unachievedDescription + " " + d.achievedDescription;
    Log(lines);
    platform.LoadAchievements([this, &platform](const std::vector<AchievementRecord>& records) {
        ProcessAchievements(platform, records);
    });
}

// Last link of the chain. It stores and logs the records of any platform, then for the local store
// alone matches them to the definitions. A definition named "A" starts from the record with id
// "A", at that record's percentage.
void AchievementsTracker::ProcessAchievements(IAchievementPlatform& platform,
                                              const std::vector<AchievementRecord>& records) {
    const std::string type = platform.TypeName();
    Log("Got achievements for platform " + type);
    PlatformData& data = platformsData[type];
    data.achievements = records;
    // The literal key must equal the local store's TypeName, or each record is logged as
    // "Unknown". Before the local store has answered, this gives an empty list.
    const std::vector<AchievementDescription>& local =
        platformsData["PersistentLocalSocial"].achievementDescriptions;
    // Looked up by id, so that many achievements cost their number, not its square (the last one of an id
    // wins, as a scan would find it).
    std::unordered_map<std::string_view, const AchievementDescription*> descriptions;
    // The keys are views into the stored descriptions' ids, so the list must not change while the
    // map is in use.
    for (const AchievementDescription& d : local) descriptions[d.id] = &d;
    for (const AchievementRecord& record : records) {
        const auto it = descriptions.find(record.id);
        const std::string description =
            it != descriptions.end() ? it->second->achievedDescription : "Unknown";
        Log(fmt::format("{} {} {} {}%", record.id, description, record.completed ? "True" : "False",
                        KTN::Core::Saturating::TruncatedWide(record.percentCompleted)));
    }
    // Records from other platforms stop here, so a percentage held by the game services does not
    // overwrite the profile's own progress.
    if (&platform != LocalStore()) return;
    std::unordered_map<std::string_view, const AchievementRecord*> byId;
    // Points into the stored copy in data, not into the caller's records. If an id occurs twice,
    // the later record wins.
    for (const AchievementRecord& record : data.achievements) byId[record.id] = &record;
    for (AchievementDefinition* definition : Definitions(directory)) {
        if (!definition) continue;
        const std::string id = data.GetIDForPlatform(*definition);
        const auto it = byId.find(id);
        const AchievementRecord* found = it != byId.end() ? it->second : nullptr;
        // A definition without a local record is reported and left out of this pass; the rest go
        // on.
        if (!found) {
            engine::Debug::LogError("Could not find achievement " + id + " for definition " +
                                    definition->GetName() + " in platform" + type);
            continue;
        }
        Log("Definition " + definition->GetName() + " starts tracking of achievement " + id);
        // A definition that cannot be bound is reported and skipped; the others still track.
        try {
            // StartTracking receives a pointer to this local copy, which is gone after the try
            // block, so the pointer is valid only during the call.
            const double percentage = found->percentCompleted;
            definition->StartTracking(&percentage);
        } catch (const std::exception& e) {
            engine::Debug::LogError(e.what());
        }
    }
}

// Finds the store by its type, not its position in the list. Returns null before it has been
// added.
IAchievementPlatform* AchievementsTracker::LocalStore() const {
    for (const auto& platform : socialPlatforms)
        if (dynamic_cast<PersistentLocalSocial*>(platform.get())) return platform.get();
    return nullptr;
}

// Local progress belongs to the profile, so the local chain is run again from the descriptions on,
// ending in StartTracking for the definitions. Authentication is not repeated, and the other
// platforms keep the data they loaded.
void AchievementsTracker::OnProfileChanged(int /*profile*/) {
    if (IAchievementPlatform* local = LocalStore())
        local->LoadAchievementDescriptions(
            [this, local](const std::vector<AchievementDescription>& d) { ProcessDescriptions(*local, d); });
}

// Sends the same completion to each platform, so answer can be called once per platform; its
// second argument tells which one replied. With no tracker or no definition nothing is sent and
// answer is not called.
void AchievementsTracker::ReportProgress(AchievementDefinition* definition, double completion,
                                         const Answer& answer) {
    AchievementsTracker* tracker = Existing();
    if (!tracker || !definition) return;
    for (const auto& platform : tracker->socialPlatforms) {
        IAchievementPlatform& target = *platform;
        const std::string type = target.TypeName();
        // The try sits inside the loop so that a platform that throws is logged and the remaining
        // ones still get the progress.
        try {
            const std::string id = tracker->platformsData[type].GetIDForPlatform(*definition);
            Log(fmt::format("Reporting progress ({}) for \"{}\" on {}", completion, id, type));
            target.ReportProgress(id, completion, [&answer, &target](bool ok) {
                if (answer) answer(ok, target);
            });
        } catch (const std::exception& e) {
            Log("Exception while reporting achievement on " + type + "\n" + e.what());
        }
    }
}

// Only a stored 1 counts as seen; a missing key loads as 0, so a new profile has seen nothing.
bool AchievementsTracker::HasSeenPage(int pageIndex) {
    return KTN::PlayerData::LoadInt(SeenPageKey(pageIndex), 0) == 1;
}

// Unseen means completed but not yet viewed, so an incomplete achievement gives false. With 20
// definitions, index 20 is logged and gives false, while a negative index gives false without a
// message.
bool AchievementsTracker::IsAchievementPageUnseen(int pageIndex) const {
    const auto& definitions = Definitions(directory);
    if (pageIndex >= static_cast<int>(definitions.size())) {
        engine::Debug::Log("page index too big : " + std::to_string(pageIndex));
        return false;
    }
    if (pageIndex < 0) return false;
    const AchievementDefinition* definition = definitions[pageIndex];
    return definition && definition->Completed() && !HasSeenPage(pageIndex);
}

// Gives 0 both when page 0 is unseen and when no page is. Use IsThereAnyAchievementNotSeen to tell
// the two apart.
int AchievementsTracker::GetFirstUnseenAchievement() const {
    const int count = static_cast<int>(Definitions(directory).size());
    for (int i = 0; i < count; ++i)
        if (IsAchievementPageUnseen(i)) return i;
    return 0;
}

bool AchievementsTracker::IsThereAnyAchievementNotSeen() const {
    const int count = static_cast<int>(Definitions(directory).size());
    for (int i = 0; i < count; ++i)
        if (IsAchievementPageUnseen(i)) return true;
    return false;
}

// Positions count from 1: position 1 is definitions[0], and with 20 definitions position 20 is
// definitions[19]. Positions outside that range give null, and so can an empty entry.
AchievementDefinition* AchievementsTracker::GetAchievementByPosition(int position) const {
    const auto& definitions = Definitions(directory);
    if (position < 1 || position > static_cast<int>(definitions.size())) return nullptr;
    return definitions[position - 1];
}

void AchievementsTracker::Log(const std::string& message) {
    if (displayAchievementsMessage()) CheatMessages::Display(message, 10.0f);
}

// Shows the message once whatever the flag says: through Log for 10 when messages are on, directly
// for 20 when they are off.
void AchievementsTracker::CheatLog(const std::string& message) {
    Log(message);
    if (!displayAchievementsMessage()) CheatMessages::Display(message, 20.0f);
}

// Opens the screen of the first platform that is not the local store, and does nothing if there is
// none, as with SDKs disabled.
void AchievementsTracker::ShowAchievementsUI() {
    AchievementsTracker* tracker = Existing();
    if (!tracker) return;
    // The active platform: the game services when present.
    for (const auto& platform : tracker->socialPlatforms) {
        if (dynamic_cast<PersistentLocalSocial*>(platform.get())) continue;
        platform->ShowAchievementsUI();
        return;
    }
}

void AchievementsTracker::ToggleAchievementMessages() {
    displayAchievementsMessage() = !displayAchievementsMessage();
}

// Names what the toggle will do next, not the current state, so it offers HIDE while messages are
// shown.
std::string AchievementsTracker::ShowDAM() {
    return displayAchievementsMessage() ? "<color=red>HIDE ACHIEVEMENT MSG</color>"
                                        : "<color=blue>SHOW ACHIEVEMENT MSG</color>";
}

// Resets only the platforms that also implement IResetable and passes over the others.
void AchievementsTracker::ClearAllAchievements() {
    AchievementsTracker* tracker = Existing();
    if (!tracker) return;
    for (const auto& platform : tracker->socialPlatforms)
        if (auto* resetable = dynamic_cast<IResetable*>(platform.get())) resetable->Reset();
}

void AchievementsTracker::UnlockAllAchievements() {
    AchievementsTracker* tracker = Existing();
    if (!tracker) return;
    // Completed definitions are skipped, so they are not reported again. Completion is a
    // percentage, and it is set before Report is called.
    for (AchievementDefinition* definition : Definitions(tracker->directory)) {
        if (!definition || definition->Completed()) continue;
        definition->Completion = 100.0;
        definition->Report();
    }
}

// The index counts from 0, unlike GetAchievementByPosition. An index out of range or a null entry
// is ignored.
void AchievementsTracker::AlmostUnlockAchievement(int i) {
    AchievementsTracker* tracker = Existing();
    if (!tracker) return;
    const auto& definitions = Definitions(tracker->directory);
    if (i >= 0 && i < static_cast<int>(definitions.size()) && definitions[i]) definitions[i]->AlmostUnlock();
}

void AchievementsTracker::ProgressAchievement(int i) {
    AchievementsTracker* tracker = Existing();
    if (!tracker) return;
    const auto& definitions = Definitions(tracker->directory);
    if (i >= 0 && i < static_cast<int>(definitions.size()) && definitions[i]) definitions[i]->Progress(1);
}

// Prints the definitions' current state first and then the records each platform last loaded, so
// the two can differ after progress made since that load. CheatLog is used so that the output
// appears even with messages off.
void AchievementsTracker::ShowAchievementProgress() {
    AchievementsTracker* tracker = Existing();
    if (!tracker) return;
    CheatLog("------ in game profile's achievements for " + KTN::PlayerData::CurrentProfileName());
    for (const AchievementDefinition* definition : Definitions(tracker->directory))
        if (definition) CheatLog(definition->ToString());
    for (const auto& platform : tracker->socialPlatforms) {
        const std::string type = platform->TypeName();
        const PlatformData& data = tracker->platformsData[type];
        if (data.achievements.empty()) {
            CheatLog("No achievement progress for " + type);
            continue;
        }
        CheatLog("Achievements for " + type);
        for (const AchievementRecord& record : data.achievements)
            CheatLog(fmt::format("{} {} {}%", record.id, record.completed ? "True" : "False",
                                 KTN::Core::Saturating::TruncatedWide(record.percentCompleted)));
    }
}

void AchievementsTracker::CheatAchievementsUI() {
    ShowAchievementsUI();
}

// Registers the cheats in development builds; other builds register nothing.
void AchievementsTracker::Reflect(engine::Reflection<AchievementsTracker>& r) {
#if GAME_DEVELOPMENT
    using engine::StaticMethod;
    using KTN::Cheat;
    using KTN::CheatCategory;
    r.Add(StaticMethod("ShowDAM", &AchievementsTracker::ShowDAM));
    // The last argument is the name of the method registered just above, which supplies the
    // button's changing label. Renaming one string means renaming the other.
    r.Add(Cheat(StaticMethod("ToggleAchievementMessages", &AchievementsTracker::ToggleAchievementMessages),
                CheatCategory::Data, true, "ShowDAM"));
    r.Add(Cheat(StaticMethod("ClearAllAchievements", &AchievementsTracker::ClearAllAchievements),
                CheatCategory::Data));
    r.Add(Cheat(StaticMethod("UnlockAllAchievements", &AchievementsTracker::UnlockAllAchievements),
                CheatCategory::Data));
    // The list names the parameter, the zero-based index of the definition.
    r.Add(Cheat(StaticMethod("AlmostUnlockAchievement", &AchievementsTracker::AlmostUnlockAchievement, {"i"}),
                CheatCategory::Data));
    r.Add(Cheat(StaticMethod("ProgressAchievement", &AchievementsTracker::ProgressAchievement, {"i"}),
                CheatCategory::Data));
    r.Add(Cheat(StaticMethod("ShowAchievementProgress", &AchievementsTracker::ShowAchievementProgress),
                CheatCategory::Data));
    r.Add(Cheat(StaticMethod("CheatAchievementsUI", &AchievementsTracker::CheatAchievementsUI),
                CheatCategory::Data));
#else
    (void)r;
#endif
}

}  // namespace Achievements
