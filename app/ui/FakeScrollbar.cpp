/*
 * Applies the described size to the scrollbar on the same object once, at creation, so a later
 * change of the field does not reach the bar by itself.
 */
#include "app/ui/FakeScrollbar.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"

void FakeScrollbar::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("size", size);
}

void FakeScrollbar::OnCreated() {
    if (auto* bar = GetComponent<engine::Scrollbar>())
        bar->SetSize(size);
    else
        engine::Debug::LogError("FakeScrollbar on " + GetSceneObject()->GetName() + ": no Scrollbar");
}
