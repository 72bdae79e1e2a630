#pragma once
// The values of RuntimeLocal<T> that one runtime holds, a part of engine::Runtime: by slot, published raw
// for reads while the runtime is current, destroyed newest first when it ends.
#include <memory>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

class Runtime::Locals {
public:
    void* Set(size_t slot, std::shared_ptr<void> value);
    // Makes these the values RuntimeLocal<T> reads.
    void Publish();
    // Every value, newest first: an older one may be used by a newer one's destructor. Reads during a
    // value's destruction find none.
    void DestroyAll();

private:
    std::vector<std::shared_ptr<void>> values;
    std::vector<void*> raw;     // the same, raw
    std::vector<size_t> order;  // slots in the order they were made
};

}  // namespace engine
