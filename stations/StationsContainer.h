#pragma once
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class Station;

// A scene's list of stations, published at creation as the class-wide list.
class StationsContainer : public KTN::KTNComponent {
public:
    ENGINE_TYPE(StationsContainer, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;

    static std::vector<Station*>& Stations();

    std::vector<Station*> StationsInstace;
};
