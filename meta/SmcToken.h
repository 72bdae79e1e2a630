#pragma once

// The record of one likes update: the score, the change, the current tier's maximum and its 0-based index.
class SmcToken {
public:
    int SmcTotalValue = 0;
    int SmcChangedValue = 0;
    int MaxTierValue = 0;
    int CurrentTierIndex = 0;
};
