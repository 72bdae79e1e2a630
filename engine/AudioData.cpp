// Field descriptions of the audio assets and sources, so scenes and settings assets can name them.
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/FieldVisitor.h"

namespace engine {
namespace {

struct ParameterRecord {
    std::string name;
    float value = 0.0f;
    void Describe(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("value", value);
    }
};

struct GroupRecord {
    std::string name;
    std::string parent;  // path of the parent group; the master group when empty
    std::string volume;  // the exposed parameter of its volume; none when empty
    void Describe(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("parent", parent);
        v.Field("volume", volume);
    }
};

struct SnapshotRecord {
    std::string name;
    std::vector<ParameterRecord> targets;
    void Describe(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("targets", targets);
    }
};

}  // namespace

void AudioClip::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("length", length);
    v.Field("file", file);
    // Read once per file: the samples are the clip's, however often its fields are read again.
    if (v.IsReading() && !file.empty() && file != loadedFile) LoadFile();
}

void AudioMixer::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    std::vector<ParameterRecord> parameterRecords;
    std::vector<GroupRecord> groupRecords;
    std::vector<SnapshotRecord> snapshotRecords;
    if (!v.IsReading()) {
        for (auto& [name, value] : parameters) parameterRecords.push_back({name, value});
        for (size_t i = 1; i < groups.size(); ++i) {
            AudioMixerGroup* parent = groups[i]->GetParent();
            groupRecords.push_back({groups[i]->GetName(), parent && parent != Master() ? parent->Path() : "",
                                    groups[i]->volumeParameter});
        }
        for (auto& s : snapshots) {
            SnapshotRecord record{s->GetName(), {}};
            for (auto& [name, value] : s->Targets()) record.targets.push_back({name, value});
            snapshotRecords.push_back(std::move(record));
        }
    }
    v.Field("parameters", parameterRecords);
    v.Field("masterVolume", Master()->volumeParameter);  // the master group's volume parameter
    v.Field("groups", groupRecords);
    v.Field("snapshots", snapshotRecords);
    if (!v.IsReading()) return;
    for (auto& p : parameterRecords) ExposeParameter(p.name, p.value);
    // A group's parent is the last group whose path or name is the record's parent. Both are looked up in
    // maps kept as groups are added, so a long chain reads in linear time.
    std::unordered_map<std::string_view, size_t> lastByPath, lastByName;
    auto note = [&](size_t i) {
        lastByPath[groups[i]->Path()] = i;
        lastByName[groups[i]->GetName()] = i;
    };
    for (size_t i = 0; i < groups.size(); ++i) note(i);
    for (auto& g : groupRecords) {
        AudioMixerGroup* parent = nullptr;
        if (!g.parent.empty()) {
            auto byPath = lastByPath.find(g.parent);
            auto byName = lastByName.find(g.parent);
            size_t found = std::max(byPath == lastByPath.end() ? 0 : byPath->second + 1,
                                    byName == lastByName.end() ? 0 : byName->second + 1);
            if (found > 0) parent = groups[found - 1].get();
        }
        AddGroup(g.name, parent)->volumeParameter = g.volume;
        note(groups.size() - 1);
    }
    for (auto& s : snapshotRecords) {
        AudioMixerSnapshot* snapshot = AddSnapshot(s.name);
        for (auto& t : s.targets) snapshot->SetTarget(t.name, t.value);
    }
}

Object* AudioMixer::SubAsset(std::string_view name) {
    for (auto& g : groups)
        if (g->GetName() == name || g->Path() == name) return g.get();
    for (auto& s : snapshots)
        if (s->GetName() == name) return s.get();
    return nullptr;
}

void AudioSource::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("clip", clip);
    v.Field("outputAudioMixerGroup", outputAudioMixerGroup);
    v.Field("loop", loop);
    v.Field("volume", volume);
    v.Field("pitch", pitch);
    v.Field("panStereo", panStereo);
    v.Field("mute", mute);
    v.Field("playOnAwake", playOnAwake);
    v.Field("ignoreListenerPause", ignoreListenerPause);
}

}  // namespace engine
