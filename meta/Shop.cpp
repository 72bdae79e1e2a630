/*
 * Accepts a location's name and does nothing with it.
 */
#include "meta/Shop.h"

void Shop::LoadAndApplyLocationPurchases(std::string_view /*location*/) {}
