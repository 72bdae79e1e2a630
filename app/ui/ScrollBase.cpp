#include "app/ui/ScrollBase.h"

#include "app/ui/ScrollObject.h"
#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"

void ScrollBase::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("ScrollObjects", ScrollObjects);
    v.Field("Center", Center);
    v.Field("ScrollRect", ScrollRect);
    v.Field("VisibleObjectsAmount", VisibleObjectsAmount);
}
