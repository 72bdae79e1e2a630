#include "engine/TimelineAsset.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace engine {

namespace {

// A new track of a registered track type; a plain track, with an error line, for any other name.
std::unique_ptr<TrackAsset> MakeTrack(const std::string& type, const Object* owner) {
    TypeRegistry& registry = TypeRegistry::Global();
    if (registry.IsA(type, "TrackAsset")) {
        std::unique_ptr<Object> made = registry.Create(type);
        if (dynamic_cast<TrackAsset*>(made.get()))
            return std::unique_ptr<TrackAsset>(static_cast<TrackAsset*>(made.release()));
    }
    Debug::LogError("Unknown track type " + type + " in '" + owner->GetName() + "'; read as a plain track");
    return std::make_unique<TrackAsset>();
}

void CollectOutputTracks(const std::vector<std::unique_ptr<TrackAsset>>& tracks,
                         std::vector<TrackAsset*>& out) {
    for (const auto& track : tracks) {
        if (track->HasOutput()) out.push_back(track.get());
        CollectOutputTracks(track->GetChildTracks(), out);
    }
}

}  // namespace

void TimelineClip::Describe(FieldVisitor& v) {
    v.Field("start", start);
    v.Field("duration", duration);
    v.Field("displayName", displayName);
}

void TrackList::Describe(FieldVisitor& v, Object* owner) {
    size_t count = tracks.size();
    if (!v.BeginArray("tracks", count)) return;
    if (v.IsReading()) tracks.clear();
    for (size_t i = 0; i < count; ++i) {
        if (!v.BeginRecord({})) continue;
        const bool reading = v.IsReading();
        std::string type = reading ? "TrackAsset" : std::string(TypeRegistry::Global().NameOf(*tracks[i]));
        v.String("type", type);
        if (reading) {
            tracks.push_back(MakeTrack(type, owner));
            tracks.back()->parent = owner;
        }
        (reading ? tracks.back() : tracks[i])->Describe(v);
        v.EndRecord();
    }
    v.EndArray();
}

void TrackAsset::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    std::string trackName = GetName();
    v.Field("name", trackName);
    if (v.IsReading()) SetName(std::move(trackName));
    v.Field("clips", clips);
    childTracks.Describe(v, this);
}

void TimelineAsset::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("duration", duration);
    rootTracks.Describe(v, this);
}

std::vector<TrackAsset*> TimelineAsset::GetOutputTracks() const {
    std::vector<TrackAsset*> out;
    CollectOutputTracks(rootTracks.Tracks(), out);
    return out;
}

}  // namespace engine
