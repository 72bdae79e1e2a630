/*
 * Hands the scroll's objects, centre, scroll rect and visible amount to the visitor, after the
 * fields of the component base.
 */
#include "meta/ScrollBase.h"

#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "meta/ScrollObject.h"

void ScrollBase::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("ScrollObjects", ScrollObjects);
    v.Field("Center", Center);
    v.Field("ScrollRect", ScrollRect);
    v.Field("VisibleObjectsAmount", VisibleObjectsAmount);
}
