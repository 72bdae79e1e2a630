#pragma once

// The outfit an office customer wears, one value per office customer model (LevelCustomerList's
// enumeration; a leaf header so that customer records need not include the list).
enum class OfficeCustomerModel {
    Customer1A = 0,
    Customer1B = 1,
    Zozuzer = 2,
    Customer2A = 3,
    Customer2B = 4,
    Customer2C = 5,
    Customer9A = 6,
    Customer9B = 7,
    Customer10A = 8,
    Customer10B = 9,
};
