#pragma once
#include "engine/TypeInfo.h"
#include "stations/ItemButton.h"

class ServiceResult;

// An item button whose work produces a service result.
class ItemButtonWithResult : public ItemButton {
public:
    ENGINE_TYPE(ItemButtonWithResult, ItemButton)

    virtual ServiceResult* result() = 0;
};
