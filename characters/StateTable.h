#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

// The states of a machine, one per key. A few states per character, so a flat list beats a hash map.
template <class S>
class StateTable {
public:
    // Stores the state under the key, replacing any stored there.
    void Put(std::type_index key, std::shared_ptr<S> state) {
        for (auto& entry : entries) {
            if (entry.first == key) {
                entry.second = std::move(state);
                return;
            }
        }
        entries.emplace_back(key, std::move(state));
    }
    // The state under the key; none when there is none.
    const std::shared_ptr<S>* Find(std::type_index key) const {
        for (auto& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    // The state under the key; an unknown key throws std::out_of_range.
    const std::shared_ptr<S>& Get(std::type_index key) const {
        if (const auto* found = Find(key)) return *found;
        throw std::out_of_range(std::string("The given key '") + key.name() +
                                "' was not present in the states.");
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<S>>> entries;
};
