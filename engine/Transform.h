#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// Position, rotation and scale relative to a parent; parent and children of the hierarchy.
class alignas(64) Transform final : public Component {
public:
    ENGINE_TYPE(Transform, Component)
    void Describe(FieldVisitor& visitor) override;

    Transform* GetParent() const { return parent; }
    // Reparents; with worldPositionStays the world pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(index); }
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform* Root();
    bool IsChildOf(const Transform* other) const;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    // World values are cached per transform: a cached value is used while this transform's local values
    // and its parent's cached world value are those it was made from, so a write to the local fields, a
    // move of any ancestor and a reparenting are all seen at the next read, and an unchanged hierarchy
    // costs a walk of comparisons, not of matrix products.
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& world);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 GetLossyScale() const;
    glm::vec3 GetEulerAngles() const;  // degrees
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 Forward() const;

private:
    friend class SceneObject;
    friend class SceneFile;
    friend class Runtime;
    // The world values made from `position`, `rotation` and `scale` under the parent's world values of
    // stamp `parentStamp`; `stamp` tells these values apart from every others (0: none made yet).
    struct WorldCache {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        const Transform* parent = nullptr;
        uint64_t parentStamp = 0;
        uint64_t stamp = 0;
        uint64_t inverseStamp = 0;  // the stamp `inverse` was made for
        glm::mat4 world{1.0f};
        glm::mat4 inverse{1.0f};
        glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 worldScale{1.0f};
    };
    // The cache brought up to date from the root down.
    const WorldCache& World() const;
    bool CacheCurrent() const;
    void Recompute() const;

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable WorldCache cache;
};

}  // namespace engine
