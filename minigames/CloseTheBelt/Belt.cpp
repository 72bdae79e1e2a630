/*
 * Simulates a belt as a chain of equally long segments and draws it as a textured ribbon. Init
 * lays out the chain, and StartMovingBuckle makes the buckle draggable. Each buckle drag runs
 * MoveBuckle, which bends the chain towards the goal and, once close enough to the lock, calls
 * StopMovingBuckle to hand the dragging over to the strip. Strip drags then reach Tighten, which
 * flattens the chain. Both stages end in GenerateMesh, which rebuilds the ribbon only when its
 * inputs have changed. Init must come first, as it creates the bones and finds the buckle and
 * strip.
 */
#include "minigames/CloseTheBelt/Belt.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/data/ContentBounds.h"
#include "engine/CanvasRenderer.h"
#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace CloseTheBeltMinigame {

namespace {
// A zero vector stays zero instead of being divided by its length, so two bones on the same spot
// give no invalid numbers.
glm::vec2 Normalised(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec2(0.0f);
}
// The matrix times the point (w 1), its products and sums in the order of the matrix-vector product's, so
// the result is the same to the bit; written out here because the mesh check runs it on every drag frame.
[[gnu::always_inline]] inline glm::vec3 TimesPoint(const glm::mat4& m, glm::vec3 p) {
    return (glm::vec3(m[0]) * p.x + glm::vec3(m[1]) * p.y) + (glm::vec3(m[2]) * p.z + glm::vec3(m[3]));
}
}  // namespace

// Defined here, where engine::Mesh is a complete type, as destroying the owned mesh requires.
Belt::Belt() = default;
Belt::~Belt() = default;

std::string Belt::Bone::ToString() const {
    return fmt::format("({:.1f}, {:.1f})", pos.x, pos.y);
}

void Belt::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("segmentCount", segmentCount, 1, 256);
    visitor.Field("beltLength", beltLength);
    visitor.Field("beltWidth", beltWidth);
    visitor.Field("beltMaterial", beltMaterial);
    visitor.Field("goalTransform", goalTransform);
    visitor.Field("solveIterations", solveIterations, 0, 100);
    visitor.Field("verticePerSegment", verticePerSegment, 1, 256);
    visitor.Field("splineTension", splineTension);
    visitor.Field("minX", minX);
    visitor.Field("maxX", maxX);
    visitor.Field("maxAngle", maxAngle);
    visitor.Field("lockPosition", lockPosition);
    visitor.Field("snapDistance", snapDistance);
    visitor.Field("c", c);
    visitor.Field("materialsToClip", materialsToClip, ContentBounds::kMaxMinigameItems);
    visitor.Field("initDuration", initDuration);
}

// The goal's position in the belt's local space, the space the bones use; the origin when there is
// no goal.
glm::vec2 Belt::BucklePosition() const {
    const engine::Transform* goal = goalTransform.Get();
    return goal ? glm::vec2(GetTransform()->InverseTransformPoint(goal->GetPosition())) : glm::vec2(0.0f);
}

void Belt::BucklePosition(glm::vec2 local) {
    engine::Transform* goal = goalTransform.Get();
    if (goal == nullptr) return;
    // The bones are flat, so the goal keeps its own local depth and moves only in X and Y.
    const float z = GetTransform()->InverseTransformPoint(goal->GetPosition()).z;
    goal->SetPosition(GetTransform()->TransformPoint({local, z}));
}

void Belt::Init(glm::vec3 startPosition) {
    // There is one bone more than segments. With 4 segments and a length of 200 there are 5 bones,
    // 50 apart, laid from the local origin towards the goal, the last at distance 200.
    boneCount = std::max(segmentCount, 1) + 1;
    bones.assign(static_cast<size_t>(boneCount), Bone{});
    newBones.assign(static_cast<size_t>(boneCount), Bone{});
    segmentLength = beltLength / static_cast<float>(boneCount - 1);
    const glm::vec2 d = Normalised(BucklePosition()) * segmentLength;
    for (int i = 0; i < boneCount; ++i) bones[i].pos = static_cast<float>(i) * d;
    bones.front().isEnd = bones.back().isEnd = true;
    newBones.front().isEnd = newBones.back().isEnd = true;
    buckle = GetSceneObject()->GetComponentInChildren<Buckle>(true);
    beltStrip = GetSceneObject()->GetComponentInChildren<BeltStrip>(true);
    // The strip must wait until the buckle is locked; StopMovingBuckle makes it draggable.
    if (BeltStrip* strip = beltStrip.Get()) strip->SetDraggable(false);
    if (Buckle* held = buckle.Get()) held->GetTransform()->SetPosition(startPosition);
    // Solves and draws the first shape without snapping, so a start position close to the lock
    // cannot end the buckle stage at once.
    MoveBuckle(false);
}

// Solves the chain in two passes per iteration. The backward pass starts at the target and places
// newBones down to the first; the forward pass starts at bone 0, which is not moved here, and
// steps towards newBones by exactly one segment length each time. The segments so keep their
// length while the far end approaches the target.
void Belt::MoveBuckle(bool doSnap) {
    if (boneCount < 2) return;
    const glm::vec2 lock = lockPosition
                               ? glm::vec2(GetTransform()->InverseTransformPoint(lockPosition->GetPosition()))
                               : glm::vec2(0.0f);
    const glm::vec2 goal = BucklePosition();
    // The distance is measured in the belt's local units, before solving, and must be strictly
    // below snapDistance. Without a lock transform the local origin serves as the lock.
    const bool snap = doSnap && glm::length(goal - lock) < snapDistance;
    const int last = boneCount - 1;
    for (int iteration = 0; iteration < solveIterations; ++iteration) {
        newBones[last].pos = snap ? lock : goal;
        for (int a = last; a >= 1; --a)
            newBones[a - 1].pos =
                newBones[a].pos - Normalised(newBones[a].pos - bones[a - 1].pos) * segmentLength;
        for (int j = 1; j <= last; ++j)
            bones[j].pos = bones[j - 1].pos + Normalised(newBones[j].pos - bones[j - 1].pos) * segmentLength;
    }
    // The goal is put back on the last bone, so it cannot leave the belt's reach. For a straight
    // belt of length 200 along X, a goal dragged to (300, 0) returns to (200, 0).
    BucklePosition(bones[last].pos);
    GenerateMesh();
    // Comes after the solving, because StopMovingBuckle records the bones' final positions as the
    // start for tightening.
    if (snap) StopMovingBuckle();
}

engine::CanvasRenderer* Belt::Renderer() {
    if (!canvasRenderer) canvasRenderer = GetComponent<engine::CanvasRenderer>();
    return canvasRenderer.Get();
}

// Besides comparing, this fills meshInputs, from which GenerateMesh later takes the buckle and
// strip positions. When it returns false the new inputs are already stored as the last ones, so
// the caller has to rebuild the mesh.
bool Belt::MeshIsCurrent(engine::CanvasRenderer* renderer) {
    const engine::Transform* own = GetTransform();
    MeshInputs& now = meshInputs;
    now.bones.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) now.bones[i] = bones[i].pos;
    // The buckle and the strip in the belt's space: the belt's inverse matrix fetched once for both.
    const Buckle* held = buckle.Get();
    const BeltStrip* strip = beltStrip.Get();
    if (held || strip) {
        // The parts' world positions as GetPosition makes them; the belt's matrix serves a part right under
        // it.
        const glm::mat4 toLocal = own->WorldToLocal();
        const glm::mat4 toWorld = own->LocalToWorld();
        const auto local = [&](const engine::Component* part) {
            const engine::Transform* at = part->GetTransform();
            const engine::Transform* parent = at->GetParent();
            const glm::vec3 world = parent == own ? TimesPoint(toWorld, at->localPosition)
                                    : parent      ? TimesPoint(parent->LocalToWorld(), at->localPosition)
                                                  : at->localPosition;
            return TimesPoint(toLocal, world);
        };
        now.buckle = held ? local(held) : glm::vec3(0.0f);
        now.strip = strip ? local(strip) : glm::vec3(0.0f);
    } else {
        now.buckle = now.strip = glm::vec3(0.0f);
    }
    now.width = beltWidth;
    now.tension = splineTension;
    now.perSegment = verticePerSegment;
    now.segments = segmentCount;
    // A changed mesh version means the renderer's mesh was set again since this belt last did so,
    // and equal inputs are then not enough.
    const bool shown = renderer ? meshShownBy.Get() == renderer && renderer->MeshVersion() == meshShownVersion
                                : !meshShownBy;
    if (mesh && shown && now == lastMeshInputs) return true;
    // A vector's copy assignment keeps its storage when it is large enough: no allocation per drag.
    lastMeshInputs = now;
    return false;
}

void Belt::GenerateMesh() {
    engine::CanvasRenderer* renderer = boneCount < 2 ? nullptr : Renderer();
    if (boneCount >= 2 && MeshIsCurrent(renderer)) {
        renderer->SetMaterial(beltMaterial.Get());
        renderer->SetColor(engine::Color::white);
        renderer->SetAlpha(1.0f);
        return;
    }
    // The lists keep their storage from one mesh to the next: a drag remakes the mesh every frame.
    vertices.clear();
    UVs.clear();
    colors.clear();
    triangles.clear();
    if (boneCount < 2) {
        mesh.reset();
        return;
    }
    const int last = boneCount - 1;
    // An inner bone's tangent runs from the bone before it to the bone after it; the two end bones
    // have no such pair and take a fixed one along negative X.
    for (int i = 0; i <= last; ++i)
        bones[i].tangent =
            (i == 0 || i == last) ? glm::vec2(-1.0f, 0.0f) : Normalised(bones[i + 1].pos - bones[i - 1].pos);
    const int perSegment = std::max(verticePerSegment, 1);
    const float segments = static_cast<float>(segmentCount);
    for (int s = 0; s < last; ++s) {
        const Bone& p0 = bones[s];
        const Bone& p1 = bones[s + 1];
        // The tangents are scaled by the distance between the two bones, so the bend keeps its
        // proportions for short and long segments.
        const float m = glm::length(p1.pos - p0.pos);
        spline.Set(p0.pos, p1.pos, p0.tangent * splineTension * m, p1.tangent * splineTension * m);
        // Both ends are included, so neighbouring segments repeat the vertex pair at their joint.
        // With 4 segments and 2 steps each, this makes 4 * 3 * 2 = 24 vertices.
        for (int v = 0; v <= perSegment; ++v) {
            const float t = static_cast<float>(v) / static_cast<float>(perSegment);
            const glm::vec2 q = spline.Interpolate(t);
            const glm::vec2 n = Normalised(spline.SplineTangent(t)) * beltWidth;
            // The tangent turned by a quarter, with length beltWidth, is added on both sides, so
            // the ribbon is twice beltWidth across. At width 10 a tangent along X gives edges 10
            // above and 10 below the curve.
            const glm::vec2 w(n.y, -n.x);
            // Runs from 0 to 1 over the whole belt: halfway through the second of 4 segments it is
            // (1 + 0.5) / 4 = 0.375.
            const float u = (static_cast<float>(s) + t) / segments;
            vertices.emplace_back(q - w, 0.0f);
            vertices.emplace_back(q + w, 0.0f);
            UVs.emplace_back(u, 0.0f);
            UVs.emplace_back(u, 1.0f);
        }
    }
    // Each vertex pair is joined to the next by two triangles; 24 vertices are 12 pairs and give
    // 11 quads, those between the repeated pairs included.
    for (int i = 0; i < static_cast<int>(vertices.size()) - 3; i += 2) {
        triangles.insert(triangles.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
    }
    const glm::vec3 b = meshInputs.buckle;
    const glm::vec3 s = meshInputs.strip;
    const glm::vec3 w(0.0f, beltWidth, 0.0f);
    // Taken before the insert, so that the last two triangles index the four vertices added for
    // the piece between buckle and strip.
    const int n = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(),
                    {glm::vec3(b.x, b.y, s.z) + w, glm::vec3(b.x, b.y, s.z) - w, s + w, s - w});
    UVs.insert(UVs.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}});
    triangles.insert(triangles.end(), {n, n + 2, n + 1, n + 1, n + 2, n + 3});
    if (!mesh) mesh = std::make_unique<engine::Mesh>();
    mesh->vertices.assign(vertices.begin(), vertices.end());
    mesh->triangles.assign(triangles.begin(), triangles.end());
    mesh->uv.assign(UVs.begin(), UVs.end());
    mesh->colors.assign(colors.begin(), colors.end());
    meshShownBy = renderer;
    if (renderer) {
        renderer->SetMaterial(beltMaterial.Get());
        renderer->SetColor(engine::Color::white);
        renderer->SetAlpha(1.0f);
        // If the renderer refuses the mesh, the link to it is cleared, which makes the next call
        // rebuild instead of taking the mesh as shown.
        if (renderer->SetMesh(*mesh))
            meshShownVersion = renderer->MeshVersion();
        else
            meshShownBy = nullptr;
    }
}

void Belt::StartMovingBuckle(std::function<void()> onMoved) {
    if (Buckle* held = buckle.Get()) held->SetDraggable(true);
    if (onMoved) onBuckleLocked.AddListener(std::move(onMoved));
}

void Belt::StopMovingBuckle() {
    // The listeners run before the strip becomes draggable and before the bones' lock positions
    // are recorded.
    onBuckleLocked.Invoke();
    if (Buckle* held = buckle.Get()) held->SetDraggable(false);
    if (BeltStrip* strip = beltStrip.Get()) strip->SetDraggable(true);
    for (Bone& bone : bones) bone.lockPosition = bone.pos;
}

void Belt::StartTighten(std::function<void()> onTightened) {
    if (onTightened) onBeltTightened.AddListener(std::move(onTightened));
}

void Belt::StopTighten() {
    onBeltTightened.Invoke();
}

void Belt::Tighten(float progress) {
    // The last 5 percent count as done: a progress of 0.96 raises the event and is treated as 1,
    // so the belt ends fully flat.
    if (progress >= 0.95f) {
        onBeltTightened.Invoke();
        progress = 1.0f;
    }
    // Works from the recorded lock position and not the current one, so repeated calls do not add
    // up. A bone locked at Y -40 is at -20 for progress 0.5 and at 0 for 1; the end bones stay
    // put.
    for (Bone& bone : bones)
        if (!bone.isEnd) bone.pos.y = bone.lockPosition.y + (0.0f - bone.lockPosition.y) * progress;
    GenerateMesh();
}

engine::Rect Belt::RectTransformToScreenSpace(const engine::Transform* transform) {
    const auto* rect =
        transform ? transform->GetSceneObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return {};
    const glm::vec3 scale = transform->GetLossyScale();
    const glm::vec2 size = rect->rect().size() * glm::vec2(scale);
    // World Y grows upwards and the returned rectangle's Y downwards, so the top edge is
    // subtracted from the screen height. At height 1000, position (300, 200), size 100 by 50 and a
    // centred pivot, the result starts at (250, 775).
    const glm::vec3 position = transform->GetPosition();
    return {position.x - size.x * rect->pivot.x,
            static_cast<float>(engine::Screen::height()) - position.y - size.y * (1.0f - rect->pivot.y),
            size.x, size.y};
}

void Buckle::OnCreated() {
    DraggableComponent::OnCreated();
    belt = GetSceneObject()->GetComponentInParent<Belt>();
}

void Buckle::OnDrag(engine::PointerEventData& data) {
    // The base class handles the drag first, so the belt solves for the state after it.
    DraggableComponent::OnDrag(data);
    if (Belt* own = belt.Get()) own->MoveBuckle(true);
}

void BeltStrip::Describe(engine::FieldVisitor& visitor) {
    DraggableComponent::Describe(visitor);
    visitor.Field("maxDistance", maxDistance);
}

void BeltStrip::OnCreated() {
    DraggableComponent::OnCreated();
    belt = GetSceneObject()->GetComponentInParent<Belt>();
    // The world position at creation is the zero point from which DragTo measures the pull.
    originalPosition = GetTransform()->GetPosition();
}

void BeltStrip::OnDrag(engine::PointerEventData& data) {
    DragTo(DragOperation(data));
}

// Turns a rightward pull into tightening progress. With the start at X 100 and a maxDistance of
// 200, a drag to 250 gives 150 / 200 = 0.75, and one to 340 leaves the strip at 300 with progress
// 1.
void BeltStrip::DragTo(glm::vec3 p) {
    engine::Transform* transform = GetTransform();
    const glm::vec3 current = transform->GetPosition();
    if (p.x <= current.x) return;  // only to the right
    const float diff = p.x - originalPosition.x;
    // The strip moves before Tighten is called, because the mesh rebuilt there reads the strip's
    // position.
    transform->SetPosition({std::min(p.x, originalPosition.x + maxDistance), current.y, p.z});
    // A maxDistance of zero or less would make the division meaningless, so the belt is then not
    // tightened.
    if (Belt* own = belt.Get(); own != nullptr && maxDistance > 0.0f)
        own->Tighten(std::min(diff, maxDistance) / maxDistance);
}

}  // namespace CloseTheBeltMinigame
