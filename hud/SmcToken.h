#pragma once

// The record of one likes update: the stored likes after it, the change (0 for a plain refresh), the
// current tier's MaxScore and its 0-based index.
class SmcToken {
public:
    SmcToken() = default;
    SmcToken(int smcTotalValue, int maxTierValue, int smcChangedValue, int currentTierIndex)
        : SmcTotalValue(smcTotalValue),
          SmcChangedValue(smcChangedValue),
          MaxTierValue(maxTierValue),
          CurrentTierIndex(currentTierIndex) {}

    int SmcTotalValue = 0;
    int SmcChangedValue = 0;
    int MaxTierValue = 0;
    int CurrentTierIndex = 0;
};
