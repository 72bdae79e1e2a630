#pragma once

// The outfit an office customer wears, one value per office customer model (LevelCustomerList's
// enumeration; a leaf header so that customer records need not include the list).
enum class OfficeCustomerModel {
    Model0 = 0,
    Model1 = 1,
    Zozuzer = 2,
    Model3 = 3,
    Customer2B = 4,
    Customer2C = 5,
    Customer9A = 6,
    Customer9B = 7,
    Model8 = 8,
    Model9 = 9,
};
