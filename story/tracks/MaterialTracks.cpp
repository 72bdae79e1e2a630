/*
 * Blends material parameters from timeline clips onto the renderers below a bound object, either
 * straight into materials or through property blocks. Both mixers share one path: following the
 * bound object gathers, once per object, which properties the clips touch along with their
 * defaults, and each frame then blends the clips' values over those defaults. When the bound
 * object changes, the defaults are written back before the new object is gathered, so the gathered
 * lists always belong to the current target.
 */
#include "story/tracks/MaterialTracks.h"

#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/PlayableDirector.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace {
template <class B>
const std::vector<KTN::MaterialParameter>* ClipParameters(engine::Playable& mixer, int input) {
    // An input without a playable or a matching behaviour gives null, which callers treat as a
    // clip with nothing to add. Otherwise the pointer leads into the behaviour's own list, which
    // must stay alive while it is read.
    engine::Playable* clip = mixer.GetInput(input);
    auto* behaviour = clip ? clip->GetBehaviour<TimelineMaterialParametersBehaviour>() : nullptr;
    return behaviour ? &behaviour->parameters : nullptr;
}
}  // namespace

KTN::MaterialParameter BlendMaterialParameter(
    const engine::Playable& mixer, const KTN::MaterialParameter& defaultValue,
    const std::vector<std::pair<int, const KTN::MaterialParameter*>>& entries) {
    if (entries.empty()) return defaultValue;
    // Starts from a zero of the same parameter, so the result is a plain weighted sum with the
    // default filling whatever weight is left.
    KTN::MaterialParameter result = defaultValue.Zero();
    float sum = 0.0f;
    for (const auto& [input, parameter] : entries) {
        const float weight = mixer.GetInputWeight(input);
        if (weight <= 0.0f) continue;
        result.Add(*parameter, weight);
        sum += weight;
    }
    // Practically no weight gives the untouched default, so a property returns to its starting
    // value between clips.
    if (sum < 0.001f) return defaultValue;
    // With a default of 1 and one clip of value 0 at weight 0.25, the sum is 0.25 and the default
    // adds 1 * 0.75, giving 0.75. At a sum of 1 or more the default has no share, and the result
    // is not scaled back down.
    if (sum < 1.0f) result.Add(defaultValue, 1.0f - sum);
    return result;
}

engine::SceneObject* MaterialMixerBehaviour::Follow(engine::Playable& playable, engine::Object* bound) {
    auto* object = dynamic_cast<engine::SceneObject*>(bound);
    // An unchanged object skips gathering, so defaults are not read again from values the mixer
    // has already blended.
    if (object != targetRootObject.Get()) {
        // Must run before the new target is stored, because restoring clears both the target and
        // the gathered lists. A null or unsuitable binding ends here too: the old object gets its
        // defaults back and nothing is gathered.
        Restore();
        targetRootObject = object;
        if (object) Gather(playable, object);
    }
    return object;
}

TimelineMaterialParametersBehaviour::TimelineMaterialParametersBehaviour() {
    // A new behaviour starts with one float parameter, _Alpha at 0, until its described fields
    // replace the list.
    KTN::MaterialParameter alpha;
    alpha.name = "_Alpha";
    alpha.parameterType = KTN::MaterialParameter::EPameterType::Float;
    alpha.floatValue = 0.0f;
    parameters.push_back(alpha);
}

void TimelineMaterialParametersBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("parameters", parameters);
}

void TimelineMaterialParametersMixerBehaviour::Restore() {
    // The defaults have to be written before the lists are cleared, since they are stored nowhere
    // else.
    for (auto& [id, list] : toApply)
        for (MaterialData& data : list)
            if (data.material) data.Default.SetMaterial(*data.material);
    toApply.clear();
    keepAlive.clear();
    targetRootObject = nullptr;
}

void TimelineMaterialParametersMixerBehaviour::Gather(engine::Playable& playable,
                                                      engine::SceneObject* object) {
    toApply.clear();
    std::vector<engine::Material*> copies;
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
        std::vector<engine::Material*> own = renderer->materials();
        for (auto it = own.rbegin(); it != own.rend(); ++it)
            if (*it) copies.push_back(*it);
    }
    for (engine::Material* copy : copies) {
        // The gathered entries use plain pointers to these materials, so this list holds them
        // until the target is restored.
        keepAlive.emplace_back(copy);
        // Walks the inputs from last to first, and each entry keeps its input index so that its
        // weight can be looked up every frame.
        for (int input = playable.GetInputCount() - 1; input >= 0; --input) {
            const auto* parameters = ClipParameters<TimelineMaterialParametersBehaviour>(playable, input);
            if (!parameters) continue;
            for (const KTN::MaterialParameter& parameter : *parameters) {
                // Only materials that have the property get an entry; a parameter no material
                // knows is dropped silently here.
                if (!copy->HasProperty(parameter.NameID())) continue;
                std::vector<MaterialData>& list = toApply[parameter.NameID()];
                auto found = std::find_if(list.begin(), list.end(),
                                          [copy](const MaterialData& data) { return data.material == copy; });
                if (found == list.end()) {
                    // The default is taken when a material first meets the property, before this
                    // mixer has written to it. Further clips join the same entry, so they blend
                    // over one shared default.
                    list.push_back(MaterialData{copy, KTN::MaterialParameter(parameter, *copy), {}});
                    // Adding to the vector may move its storage, so the iterator is taken anew.
                    found = list.end() - 1;
                }
                found->parametersPerBehaviour.push_back(MaterialParameterPerBehaviour{input, parameter});
            }
        }
    }
}

void TimelineMaterialParametersMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                                        engine::Object* bound) {
    engine::SceneObject* object = Follow(playable, bound);
    if (!object) return;
    std::vector<std::pair<int, const KTN::MaterialParameter*>> entries;
    for (auto& [id, list] : toApply)
        for (MaterialData& data : list) {
            // One buffer serves all properties and is emptied for each. Its pointers lead into the
            // gathered lists, which do not change during the loop.
            entries.clear();
            for (const MaterialParameterPerBehaviour& entry : data.parametersPerBehaviour)
                entries.emplace_back(entry.inputClipIndex, &entry.inputParameter);
            // Writes even when no clip has weight; the blend then yields the default, which undoes
            // the last clip's value.
            if (data.material)
                BlendMaterialParameter(playable, data.Default, entries).SetMaterial(*data.material);
        }
}

void TimelineMaterialPropertyBlockMixerBehaviour::Restore() {
    for (RendererData& data : rendererDataList) {
        engine::Renderer* renderer = data.renderer.Get();
        // A renderer may be gone by now; its reference then reads null and there is nothing to
        // restore.
        if (!renderer) continue;
        engine::PropertyBlock block;
        // The block is filled with the gathered defaults rather than left empty, and the shared
        // materials are not written to.
        for (const PropertyData& property : data.propertyDataList) property.defaultValue.SetMaterial(block);
        renderer->SetPropertyBlock(block);
    }
    rendererDataList.clear();
    targetRootObject = nullptr;
}

void TimelineMaterialPropertyBlockMixerBehaviour::Gather(engine::Playable& playable,
                                                         engine::SceneObject* object) {
    const std::vector<engine::Renderer*> renderers = object->GetComponentsInChildren<engine::Renderer>(true);
    // Adds to the list without clearing it, relying on the restore that comes before it when the
    // target changes.
    for (int input = playable.GetInputCount() - 1; input >= 0; --input) {
        const auto* parameters = ClipParameters<TimelineMaterialPropertyBlockBehaviour>(playable, input);
        if (!parameters) continue;
        for (const KTN::MaterialParameter& parameter : *parameters)
            for (engine::Renderer* renderer : renderers)
                for (const engine::Ref<engine::Material>& shared : renderer->sharedMaterials) {
                    if (!shared || !shared->HasProperty(parameter.NameID())) continue;
                    // One entry per renderer, and within it one per property id, so that all of a
                    // renderer's values can go out in a single block.
                    auto data = std::find_if(
                        rendererDataList.begin(), rendererDataList.end(),
                        [renderer](const RendererData& d) { return d.renderer.Get() == renderer; });
                    if (data == rendererDataList.end()) {
                        rendererDataList.push_back(RendererData{engine::Ref<engine::Renderer>(renderer), {}});
                        data = rendererDataList.end() - 1;
                    }
                    auto property = std::find_if(
                        data->propertyDataList.begin(), data->propertyDataList.end(),
                        [&parameter](const PropertyData& p) { return p.nameID == parameter.NameID(); });
                    if (property == data->propertyDataList.end()) {
                        data->propertyDataList.push_back(
                            PropertyData{parameter.NameID(),
                                         {},
                                         KTN::MaterialParameter(parameter, *renderer->sharedMaterial())});
                        property = data->propertyDataList.end() - 1;
                    }
                    property->clipDataList.push_back(ClipData{input, parameter});
                }
    }
    // The error is for the case where no renderer took any parameter; a partial match stays
    // silent. As gathering runs once per target, it is not repeated each frame.
    if (!rendererDataList.empty()) return;
    std::string description;
    // Collects the names from all clips, each with a leading space, so a lone _Alpha ends the
    // message with "to apply _Alpha".
    for (int input = playable.GetInputCount() - 1; input >= 0; --input)
        if (const auto* parameters = ClipParameters<TimelineMaterialPropertyBlockBehaviour>(playable, input))
            for (const KTN::MaterialParameter& parameter : *parameters) description += " " + parameter.name;
    engine::Debug::LogError("TimelineMaterialPropertyBlockMixerBehaviour: Could not find any material on " +
                            object->GetName() + " to apply" + description);
}

void TimelineMaterialPropertyBlockMixerBehaviour::MixFrame(engine::Playable& playable,
                                                           const engine::FrameData&, engine::Object* bound) {
    engine::SceneObject* object = Follow(playable, bound);
    if (!object) return;
    std::vector<std::pair<int, const KTN::MaterialParameter*>> entries;
    for (RendererData& data : rendererDataList) {
        engine::Renderer* renderer = data.renderer.Get();
        if (!renderer) continue;
        // A fresh block each frame collects all the renderer's gathered properties before it is
        // set once, after the loop.
        engine::PropertyBlock block;
        for (const PropertyData& property : data.propertyDataList) {
            entries.clear();
            for (const ClipData& clip : property.clipDataList)
                entries.emplace_back(clip.inputClipIndex, &clip.parameter);
            BlendMaterialParameter(playable, property.defaultValue, entries).SetMaterial(block);
        }
        renderer->SetPropertyBlock(block);
    }
}

void BindTrackToObject(engine::TrackAsset& track, engine::SceneObject* object,
                       engine::PlayableDirector* director) {
    // The track itself is the key of the binding; without a director the call does nothing.
    if (director) director->SetGenericBinding(&track, object);
}
