#include "level/LevelCustomerList.h"

#include "app/data/ContentBounds.h"
#include "characters/CustomerConstraint.h"
#include "engine/FieldVisitor.h"
#include "engine/RuntimeLocal.h"

namespace {
// The entries of lists already destroyed, moved here whole (a moved vector keeps its elements' addresses).
struct KeptEntries {
    std::vector<std::vector<CustomerParameters>> lists;
};
}  // namespace

LevelCustomerList::~LevelCustomerList() {
    if (!customerList.empty())
        engine::RuntimeLocal<KeptEntries>::Get().lists.push_back(std::move(customerList));
}

void LevelCustomerList::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("customerList", customerList, ContentBounds::kMaxCustomers);
    visitor.Field("balancingConstraint", balancingConstraint);
}
