#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/TypeInfo.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine
class ScrollObject;

// Base of the item lists of the meta game: the items in display order, the point that counts as the list's
// centre and the scroll view that moves the content. The concrete list gives all behaviour.
class ScrollBase : public engine::Component, public engine::IBeginDragHandler {
public:
    ENGINE_TYPE(ScrollBase, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<engine::Ref<ScrollObject>> ScrollObjects;
    engine::Ref<engine::RectTransform> Center;
    engine::Ref<engine::ScrollView> ScrollRect;
    int VisibleObjectsAmount = 3;  // items per page

    virtual int CurrentPage() const = 0;
    virtual void Init(const std::vector<ScrollObject*>& scrollObjects) = 0;
    virtual void MoveScrollToIndex(int index) = 0;
    void OnBeginDrag(engine::PointerEventData& eventData) override = 0;
    virtual void ResetItems() = 0;
    virtual void DeleteAll() = 0;

protected:
    // The item nearest the centre (the first on ties); none without items.
    ScrollObject* NearestItem() const;
    // The item's index in the list; -1 when it is not in it.
    int IndexOf(const ScrollObject* item) const;
    // Destroys every item's object, last to first, and empties the list.
    void DestroyItems();
};
