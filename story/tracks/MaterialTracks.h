#pragma once
#include <map>
#include <vector>

#include "engine/Object.h"
#include "engine/Playable.h"
#include "engine/TypeInfo.h"
#include "framework/MaterialParameter.h"
#include "story/tracks/CustomTrack.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// A clip's material values: a new clip holds "_Alpha" = 0.
class TimelineMaterialParametersBehaviour : public engine::PlayableBehaviour {
public:
    TimelineMaterialParametersBehaviour();
    void Describe(engine::FieldVisitor& visitor) override;
    std::vector<KTN::MaterialParameter> parameters;
};
class TimelineMaterialPropertyBlockBehaviour : public TimelineMaterialParametersBehaviour {};

// Blends, per property, the active clips' values by weight into each renderer's own material copies, the
// property's value of before taking the weight left; a rebind writes those values back first.
// What both material mixers share: the object their data was gathered from, given its values back and
// gathered from again when the bound object changes.
class MaterialMixerBehaviour : public engine::PlayableBehaviour {
public:
    void OnBehaviourDestroyed(engine::Playable& /*playable*/) override { Restore(); }
    engine::Ref<engine::SceneObject> targetRootObject;

protected:
    // The bound scene object (none for anything else), after a restore and a gathering when it changed.
    engine::SceneObject* Follow(engine::Playable& playable, engine::Object* bound);
    virtual void Gather(engine::Playable& playable, engine::SceneObject* object) = 0;
    virtual void Restore() = 0;
};

class TimelineMaterialParametersMixerBehaviour : public MaterialMixerBehaviour {
public:
    struct MaterialParameterPerBehaviour {
        int inputClipIndex = 0;
        KTN::MaterialParameter inputParameter;
    };
    struct MaterialData {
        engine::Material* material = nullptr;
        KTN::MaterialParameter Default;
        std::vector<MaterialParameterPerBehaviour> parametersPerBehaviour;
    };
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    std::map<int, std::vector<MaterialData>> toApply;

private:
    void Gather(engine::Playable& playable, engine::SceneObject* object) override;
    void Restore() override;
    std::vector<engine::Ref<engine::Material>> keepAlive;
};

// The same blend written into a fresh property block per renderer each frame (floats and colours only).
class TimelineMaterialPropertyBlockMixerBehaviour : public MaterialMixerBehaviour {
public:
    struct ClipData {
        int inputClipIndex = 0;
        KTN::MaterialParameter parameter;
    };
    struct PropertyData {
        int nameID = 0;
        std::vector<ClipData> clipDataList;
        KTN::MaterialParameter defaultValue;
    };
    struct RendererData {
        engine::Ref<engine::Renderer> renderer;
        std::vector<PropertyData> propertyDataList;
    };
    using RenderDataList = std::vector<RendererData>;
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    RenderDataList rendererDataList;

private:
    void Gather(engine::Playable& playable, engine::SceneObject* object) override;
    void Restore() override;
};

class TimelineMaterialParametersClip : public engine::PlayableAssetOf<TimelineMaterialParametersBehaviour> {
public:
    ENGINE_TYPE(TimelineMaterialParametersClip, engine::PlayableAsset)
    engine::ClipCaps clipCaps() const override { return engine::ClipCaps::All; }
};
class TimelineMaterialPropertyBlockClip
    : public engine::PlayableAssetOf<TimelineMaterialPropertyBlockBehaviour> {
public:
    ENGINE_TYPE(TimelineMaterialPropertyBlockClip, engine::PlayableAsset)
    engine::ClipCaps clipCaps() const override { return engine::ClipCaps::All; }
};

// Sets the director's binding of `track` to `object` itself.
void BindTrackToObject(engine::TrackAsset& track, engine::SceneObject* object,
                       engine::PlayableDirector* director);

// A material track: clips of type C, a mixer of type M, bound to the named scene object itself.
template <class C, class M>
class MaterialTrackOf : public CustomTrack {
public:
    void Bind(engine::SceneObject* objectToBind, engine::PlayableDirector* director) override {
        BindTrackToObject(*this, objectToBind, director);
    }
    bool AcceptsClip(const engine::PlayableAsset& asset) const override {
        return dynamic_cast<const C*>(&asset) != nullptr;
    }
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* /*owner*/,
                                  int inputCount) override {
        return graph.Create<M>(inputCount);
    }
};

class TimelineMaterialParametersTrack
    : public MaterialTrackOf<TimelineMaterialParametersClip, TimelineMaterialParametersMixerBehaviour> {
public:
    ENGINE_TYPE(TimelineMaterialParametersTrack, CustomTrack)
};
class TimelineMaterialPropertyBlockTrack
    : public MaterialTrackOf<TimelineMaterialPropertyBlockClip, TimelineMaterialPropertyBlockMixerBehaviour> {
public:
    ENGINE_TYPE(TimelineMaterialPropertyBlockTrack, CustomTrack)
};

// One property's blend: the weighted clip values over the default's zero, the default taking what the
// weights leave below 1; below a total of 0.001 the default itself.
KTN::MaterialParameter BlendMaterialParameter(
    const engine::Playable& mixer, const KTN::MaterialParameter& defaultValue,
    const std::vector<std::pair<int, const KTN::MaterialParameter*>>& entries);
