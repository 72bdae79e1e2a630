#pragma once

// The kind of a glass and of the cocktail made in it.
enum class CoctailType : int {
    GreenLime = 0,
    RedIce = 1,
    SingleColorGlass1 = 2,
    SingleColorGlass2 = 3,
};
