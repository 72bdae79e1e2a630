#pragma once
#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/Random.h"

namespace KTN::Core {

// Helpers on arrays and lists (vectors, fixed arrays, spans); the collection comes first.
struct CollectionsExtensions {
    // A uniform pick over [0, count), drawn from the runtime's random source; an empty collection is an
    // out-of-range access.
    template <class C>
    static auto& GetElementAtRandomIndex(C& array) {
        const size_t count = std::size(array);
        if (count == 0) throw std::out_of_range("GetElementAtRandomIndex of an empty collection");
        return array[engine::Random::Current().Index(count)];
    }

    // array[index % count]; the remainder keeps the sign of index, so a negative one is out of range.
    template <class C>
    static auto& Modulo(C& array, int index) {
        const int count = static_cast<int>(std::size(array));
        if (count == 0) throw std::out_of_range("Modulo of an empty collection");
        const int wrapped = index % count;
        if (wrapped < 0) throw std::out_of_range("Modulo with a negative index");
        return array[static_cast<size_t>(wrapped)];
    }

    template <class C>
    static bool InRange(const C& array, int index) {
        return index >= 0 && static_cast<size_t>(index) < std::size(array);
    }
    // False for no collection.
    template <class C>
    static bool InRange(const C* array, int index) {
        return array != nullptr && InRange(*array, index);
    }

    // A shallow copy; none for none.
    template <class T>
    static std::optional<std::vector<T>> GetCopy(const std::vector<T>* array) {
        if (array == nullptr) return std::nullopt;
        return *array;
    }

    // A new list holding the elements in order, its capacity the array's length.
    template <class C>
    static auto ToList(const C& array) {
        std::vector<std::decay_t<decltype(*std::begin(array))>> list;
        list.reserve(std::size(array));
        for (const auto& element : array) list.push_back(element);
        return list;
    }
};

}  // namespace KTN::Core
