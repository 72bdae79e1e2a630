/*
 * Builds and wires the nodes of a played timeline, whose weights and times the director then
 * writes, and resolves a clip's named references through that director.
 */
#include "engine/Playable.h"

#include "engine/FieldVisitor.h"
#include "engine/PlayableDirector.h"

namespace engine {

Playable* PlayableGraph::Create(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount) {
    auto node = std::make_unique<Playable>();
    node->graph = this;
    node->behaviour = behaviour ? std::move(behaviour) : std::make_unique<PlayableBehaviour>();
    // A negative count gives no inputs; cast directly, -1 would become a huge size.
    const size_t count = inputCount > 0 ? static_cast<size_t>(inputCount) : 0;
    node->inputs.assign(count, nullptr);
    node->weights.assign(count, 0.0f);
    nodes.push_back(std::move(node));
    // The graph owns the node through a pointer, so this address holds while `nodes` grows.
    return nodes.back().get();
}

void PlayableGraph::Connect(Playable* input, Playable* mixer, int slot) {
    // With 2 inputs, slot 2 connects nothing; the input's weight is left alone.
    if (mixer && slot >= 0 && slot < mixer->GetInputCount()) mixer->inputs[static_cast<size_t>(slot)] = input;
}

Playable* PlayableAsset::CreateClipBehaviour(PlayableGraph& graph, SceneObject*) {
    return graph.Create(nullptr, 0);
}

void ExposedReference::Describe(FieldVisitor& v) {
    v.Field("exposedName", exposedName);
    v.Field("defaultValue", defaultValue);
}

Object* ExposedReference::Resolve(const PlayableDirector* resolver) const {
    // A name the director has no object for also falls through to the default.
    if (resolver && !exposedName.empty())
        if (Object* value = resolver->GetReferenceValue(exposedName)) return value;
    return defaultValue.Get();
}

}  // namespace engine
