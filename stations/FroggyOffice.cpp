#include "stations/FroggyOffice.h"

#include "engine/RuntimeLocal.h"

namespace {
struct FroggyOfficeState {
    bool isCat = false;
};
}  // namespace

bool& FroggyOffice::IsCat() {
    return engine::RuntimeLocal<FroggyOfficeState>::Get().isCat;
}
