#pragma once

// A delivery record, one per parcel kind.
class Delivery {};
