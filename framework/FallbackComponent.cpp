#include "framework/FallbackComponent.h"

#include <string_view>
#include <typeinfo>

#include "engine/Runtime.h"
#include "engine/TypeRegistry.h"

namespace KTN {

void FallbackComponent::OnFrame() {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    for (const engine::Ref<engine::Component>& entry : componentsToManage) {
        engine::Component* managed = entry.Get();
        if (managed == nullptr) continue;
        // Instances of the entry's registered type and of its subtypes count; an unregistered entry type
        // counts only itself. An unregistered found type is judged by the name it reports.
        const std::string_view managedType = registry.NameOf(typeid(*managed));
        int others = 0;
        for (engine::Component* found : engine::Runtime::Current().FindObjectsOfType<engine::Component>()) {
            if (found == managed) continue;
            if (typeid(*found) == typeid(*managed) ||
                (!managedType.empty() && registry.IsA(registry.NameOf(*found), managedType)))
                ++others;
        }
        if (others > 0 && managed->IsEnabled()) managed->SetEnabled(false);
        if (others == 0 && !managed->IsEnabled()) managed->SetEnabled(true);
    }
}

}  // namespace KTN
