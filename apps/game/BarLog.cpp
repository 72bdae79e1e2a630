/*
 * Prints what happens at the bar from two sources: events tell of recipe steps and taken
 * cocktails, while Frame polls the counter for new, changed and vanished cocktails. The two meet
 * in the list of seen cocktails, where the mark set on taking keeps Frame from reporting the same
 * cocktail as discarded. Frame has to run repeatedly, and a cocktail must have been seen by it
 * before its taking can be printed.
 */
#include "BarLog.h"

#include <fmt/format.h>

#include <algorithm>

#include "ShiftLog.h"
#include "engine/Runtime.h"
#include "engine/RuntimeRegistry.h"
#include "engine/SceneObject.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/CoctailController.h"
#include "stations/CompoundAssembler.h"
#include "stations/CompoundRecipe.h"
#include "stations/Product.h"
#include "stations/bar/UnfinishedCoctail.h"

namespace {

const char* StateName(UnfinishedCoctail::State state) {
    switch (state) {
        case UnfinishedCoctail::State::Mixing:
            return "mixing";
        case UnfinishedCoctail::State::Ready:
            return "ready";
        case UnfinishedCoctail::State::Spoiled:
            return "spoiled";
    }
    return "?";
}

std::string NameOf(const UnfinishedCoctail& cocktail) {
    // The product may be unset or already destroyed, in which case the object's own name serves.
    const Product* product = cocktail.loot.product;
    return engine::IsAlive(product) ? product->GetName() : cocktail.GetSceneObject()->GetName();
}

}  // namespace

BarLog::BarLog(engine::Runtime& runtime, std::ostream& out) : runtime(runtime), out(out) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.compoundFirstStep.AddListener(KTN::Listener::Of(this, &BarLog::OnStep));
    events.compoundStep.AddListener(KTN::Listener::Of(this, &BarLog::OnStep));
    events.compoundStepFinished.AddListener(KTN::Listener::Of(this, &BarLog::OnStep));
    events.workFinished.AddListener(KTN::Listener::Of(this, &BarLog::OnWorkFinished));
}

BarLog::~BarLog() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void BarLog::Line(const std::string& text) const {
    out << ShiftLog::Stamped(text) << std::flush;
}

void BarLog::OnStep(CompoundRecipeStep* step) {
    if (step == nullptr) return;
    // The recipe that owns the step, among the assemblers of the loaded scenes (a rare event).
    for (CompoundAssembler* assembler : runtime.FindObjectsOfType<CompoundAssembler>())
        for (const CompoundRecipe& recipe : assembler->recipes) {
            // Also guards the pointer subtraction below, which is valid only for a step inside
            // this recipe's own array.
            if (!recipe.OwnStep(step)) continue;
            // Steps are counted from 1: the step at index 2 of 4 prints as 3/4.
            const auto done = (step - recipe.steps.data()) + 1;
            const std::string text =
                fmt::format("Compound: {} {}/{}", recipe.name, done, recipe.steps.size());
            // The last step can be told twice (its step and its completion): it is printed once.
            if (text != lastStep) Line(text);
            // Only a last step is remembered. In a recipe of three, a second "3/3" in a row is
            // dropped, while the "1/3" of the next round clears the memory so that its "3/3"
            // prints again.
            lastStep = done == static_cast<long>(recipe.steps.size()) ? text : std::string();
            return;
        }
}

void BarLog::OnWorkFinished(GameButton* button) {
    // The event carries any kind of button, so only one that matches a cocktail seen earlier is
    // told.
    for (Seen& seen : cocktails)
        if (seen.cocktail.Get() == button && !seen.taken) {
            // Besides preventing a second line, the mark stops further state lines for this
            // cocktail.
            seen.taken = true;
            Line(fmt::format("Cocktail: {} taken", seen.name));
        }
}

void BarLog::Frame() {
    // A cocktail that has gone from a counter still there without being taken was discarded (or removed
    // spoiled); one that went with its scene is not told.
    const bool counter = CoctailController::Instance() != nullptr;
    // Must come before the erase, which drops the entries whose cocktail is gone. The stored name
    // is used because the object can no longer be asked.
    for (const Seen& seen : cocktails)
        if (counter && !seen.cocktail && !seen.taken) Line(fmt::format("Cocktail: {} discarded", seen.name));
    std::erase_if(cocktails, [](const Seen& seen) { return !seen.cocktail; });
    if (!counter) return;
    // The cocktails on the counter, from their own list, in the order of their objects.
    onCounter.assign(engine::RuntimeRegistry<UnfinishedCoctail>::Enabled().begin(),
                     engine::RuntimeRegistry<UnfinishedCoctail>::Enabled().end());
    // Sorting by instance id keeps the printed order independent of the order in the registry.
    std::ranges::sort(onCounter, {},
                      [](const UnfinishedCoctail* c) { return c->GetSceneObject()->GetInstanceId(); });
    for (UnfinishedCoctail* cocktail : onCounter) {
        // A cocktail about to be destroyed is not added or told again; if already known, its entry
        // stays until the reference turns empty.
        if (cocktail->GetLifecycleDestroyRequested()) continue;
        auto seen = std::find_if(cocktails.begin(), cocktails.end(),
                                 [cocktail](const Seen& s) { return s.cocktail.Get() == cocktail; });
        if (seen == cocktails.end()) {
            cocktails.push_back({cocktail, NameOf(*cocktail)});
            // Adding an entry can move the vector's storage, so the iterator is taken anew.
            seen = cocktails.end() - 1;
        }
        const int state = static_cast<int>(cocktail->CurrentState);
        // Only a change is printed, so a cocktail that stays in one state over many frames gives
        // one line.
        if (state != seen->state && !seen->taken) {
            seen->state = state;
            Line(fmt::format("Cocktail: {} {}", seen->name, StateName(cocktail->CurrentState)));
        }
    }
}
