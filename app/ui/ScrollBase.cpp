#include "app/ui/ScrollBase.h"

#include "app/ui/ScrollObject.h"
#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"

void ScrollBase::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("ScrollObjects", ScrollObjects);
    v.Field("Center", Center);
    v.Field("ScrollRect", ScrollRect);
    v.Field("VisibleObjectsAmount", VisibleObjectsAmount);
}

ScrollObject* ScrollBase::NearestItem() const {
    ScrollObject* nearest = nullptr;
    for (const engine::Ref<ScrollObject>& ref : ScrollObjects) {
        ScrollObject* item = ref.Get();
        if (item && (!nearest || item->Distance < nearest->Distance)) nearest = item;
    }
    return nearest;
}

int ScrollBase::IndexOf(const ScrollObject* item) const {
    if (!item) return -1;
    for (size_t i = 0; i < ScrollObjects.size(); ++i)
        if (ScrollObjects[i].Get() == item) return static_cast<int>(i);
    return -1;
}

void ScrollBase::DestroyItems() {
    for (auto it = ScrollObjects.rbegin(); it != ScrollObjects.rend(); ++it)
        if (ScrollObject* item = it->Get()) engine::Destroy(item->GetSceneObject());
    ScrollObjects.clear();
}
