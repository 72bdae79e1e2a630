#include "framework/FallbackComponent.h"

#include <typeinfo>

#include "engine/Runtime.h"

namespace KTN {

void FallbackComponent::OnFrame() {
    for (const engine::Ref<engine::Component>& entry : componentsToManage) {
        engine::Component* managed = entry.Get();
        if (managed == nullptr) continue;
        int others = 0;
        for (engine::Component* found : engine::Runtime::Current().FindObjectsOfType<engine::Component>())
            if (found != managed && typeid(*found) == typeid(*managed)) ++others;
        if (others > 0 && managed->IsEnabled()) managed->SetEnabled(false);
        if (others == 0 && !managed->IsEnabled()) managed->SetEnabled(true);
    }
}

}  // namespace KTN
