#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace KTN {

// Keeps each managed component switched on only while no other component of its type (subtypes included,
// by the type registry) is on an active scene object, checked every frame.
class FallbackComponent : public engine::Component {
public:
    ENGINE_TYPE(FallbackComponent, engine::Component)
    void OnFrame() override;

    std::vector<engine::Ref<engine::Component>> componentsToManage;
};

}  // namespace KTN
