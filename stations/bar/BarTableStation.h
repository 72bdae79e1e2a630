#pragma once
#include "engine/TypeInfo.h"
#include "stations/Station.h"

class BuyableObject;

// A bar table: every customer goes to its first customer point; the hero to the nearest of its own.
class BarTableStation : public Station {
public:
    ENGINE_TYPE(BarTableStation, Station)
    AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour* character) override;
};

// A high-tea station whose shop mark is shared with its twin station and its table.
class HighTeaStation : public Station {
public:
    ENGINE_TYPE(HighTeaStation, Station)
    void Describe(engine::FieldVisitor& visitor) override;
    void SetJustUpgraded(bool upgraded) override;
    Station* GetSecondStation() const { return secondHighTea; }

    Station* secondHighTea = nullptr;
    // The table decoration, a buyable object of the shop.
    BuyableObject* table = nullptr;
};
