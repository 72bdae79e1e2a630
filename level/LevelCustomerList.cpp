/*
 * Holds a level's customers and gives static access to them through the balancing. Because
 * customers point at their entries, a destroyed list hands its entries to storage outside the
 * scene.
 */
#include "level/LevelCustomerList.h"

#include "app/data/ContentBounds.h"
#include "app/data/LevelBalancing.h"
#include "characters/CustomerConstraint.h"
#include "engine/FieldVisitor.h"
#include "engine/RuntimeLocal.h"

namespace {
// The entries of lists already destroyed, moved here whole (a moved vector keeps its elements' addresses).
struct KeptEntries {
    // Growth of the outer vector moves the inner ones without copying their entries, so addresses
    // handed out earlier stay valid.
    std::vector<std::vector<CustomerParameters>> lists;
};
}  // namespace

LevelCustomerList::~LevelCustomerList() {
    // Moves the buffer itself; a copy would put the entries at new addresses.
    if (!customerList.empty())
        engine::RuntimeLocal<KeptEntries>::Get().lists.push_back(std::move(customerList));
}

std::vector<CustomerParameters>* LevelCustomerList::customerOrderList(LevelBalancing& balancing) {
    LevelCustomerList* holder = balancing.CustomerListHolder();
    return holder ? &holder->customerList : nullptr;
}

CustomerConstraint* LevelCustomerList::GetBalancingConstraints(LevelBalancing& balancing) {
    LevelCustomerList* holder = balancing.CustomerListHolder();
    return holder ? holder->balancingConstraint : nullptr;
}

void LevelCustomerList::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("customerList", customerList, ContentBounds::kMaxCustomers);
    visitor.Field("balancingConstraint", balancingConstraint);
}
