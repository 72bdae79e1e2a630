#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/DraggableComponent.h"
#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/SimpleCubicSpline2D.h"

namespace engine {
class CanvasRenderer;
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace CloseTheBeltMinigame {

class BeltStrip;
class Buckle;

// A seat belt: a chain of fixed-length bones from the belt's origin to the buckle, solved towards the
// buckle (or the lock, once near enough) and drawn by its canvas renderer as a smooth band, with the strap
// from the buckle to the strip. Once locked, dragging the strip right flattens the chain.
class Belt : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Belt, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    Belt();
    ~Belt() override;

    struct Bone {
        glm::vec2 pos{0.0f};
        glm::vec2 lockPosition{0.0f};
        float angle = 0.0f;
        glm::vec2 tangent{0.0f};
        bool isEnd = false;
        // `pos` with one decimal.
        std::string ToString() const;
    };

    using KTN::KTNComponent::Init;  // the first-frame set-up routine, beside this one
    void Init(glm::vec3 startPosition);
    // Solves the chain towards the buckle, or the lock when `doSnap` and near enough (then it locks).
    void MoveBuckle(bool doSnap);
    void GenerateMesh();
    void StartMovingBuckle(std::function<void()> onMoved);
    void StopMovingBuckle();
    void StartTighten(std::function<void()> onTightened);
    // 0..1; 0.95 and more raises onBeltTightened and flattens fully.
    void Tighten(float progress);
    void StopTighten();
    glm::vec2 BucklePosition() const;
    void BucklePosition(glm::vec2 local);
    static engine::Rect RectTransformToScreenSpace(const engine::Transform* transform);
    void SetClipRect() {}

    int segmentCount = 8;
    float beltLength = 100.0f;
    float beltWidth = 10.0f;
    engine::Ref<engine::Material> beltMaterial;
    engine::Ref<engine::Transform> goalTransform;
    int solveIterations = 5;
    int verticePerSegment = 8;
    float splineTension = 1.0f;
    float minX = 10.0f, maxX = 150.0f, maxAngle = 45.0f;
    engine::Ref<engine::Transform> lockPosition;
    float snapDistance = 50.0f;
    engine::AnimationCurve c;
    std::vector<engine::Ref<engine::Material>> materialsToClip;
    float initDuration = 1.0f;

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> UVs;
    std::vector<engine::Color> colors;
    std::vector<int> triangles;
    engine::Ref<BeltStrip> beltStrip;
    engine::Ref<Buckle> buckle;
    engine::Listeners<> onBuckleLocked;
    engine::Listeners<> onBeltTightened;
    std::vector<Bone> bones, newBones;
    float segmentLength = 0.0f;
    int boneCount = 0;
    KTN::SimpleCubicSpline2D spline, splineTop, splineBottom;

private:
    // What the last mesh was made from: a call that finds the same (and the renderer still showing that
    // mesh) keeps it rather than sample the splines again.
    struct MeshInputs {
        std::vector<glm::vec2> bones;
        glm::vec3 buckle{0.0f}, strip{0.0f};
        float width = 0.0f, tension = 0.0f;
        int perSegment = 0, segments = 0;
        bool operator==(const MeshInputs&) const = default;
    };
    engine::CanvasRenderer* Renderer();
    bool MeshIsCurrent(engine::CanvasRenderer* renderer);
    std::unique_ptr<engine::Mesh> mesh;
    engine::Ref<engine::CanvasRenderer> canvasRenderer;
    MeshInputs meshInputs, lastMeshInputs;
    engine::Ref<engine::CanvasRenderer> meshShownBy;
    unsigned meshShownVersion = 0;
};

// The buckle at the belt's free end; dragging it solves the belt with snapping.
class Buckle : public KTN::DraggableComponent {
public:
    ENGINE_TYPE(Buckle, KTN::DraggableComponent)
    void OnCreated() override;
    void OnDrag(engine::PointerEventData& data) override;

    engine::Ref<Belt> belt;
};

// The strap's loose end: dragged only to the right, at most `maxDistance` from where it started, it
// tightens the belt by the share of that distance.
class BeltStrip : public KTN::DraggableComponent {
public:
    ENGINE_TYPE(BeltStrip, KTN::DraggableComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void OnDrag(engine::PointerEventData& data) override;
    // The drag to the point `p` on the dragging plane.
    void DragTo(glm::vec3 p);

    engine::Ref<Belt> belt;
    glm::vec3 originalPosition{0.0f};
    float maxDistance = 3.0f;
};

}  // namespace CloseTheBeltMinigame
