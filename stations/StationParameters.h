#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// The asset describing a kind of station.
class StationParameters : public engine::Asset {
public:
    ENGINE_TYPE(StationParameters, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // The kind is served by persistent customers.
    bool customerIsPersistant = false;
};
