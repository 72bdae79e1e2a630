#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class SceneObject;
struct AnimationEvent;

// The methods that animation events may call, listed per component type:
//     AnimationEventMethods::Global().Add<Door>("OnOpened", &Door::OnOpened);
// An event calls the method of its name on every component of the animated object whose type (or a base
// of it) lists that name.
class AnimationEventMethods {
public:
    static AnimationEventMethods& Global();

    // Listing a type's name again replaces its method.
    template <class T>
    void Add(std::string_view name, void (T::*method)(const AnimationEvent&)) {
        Put(name, &Matches<T>,
            [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e); });
    }
    template <class T>
    void Add(std::string_view name, void (T::*method)()) {
        Put(name, &Matches<T>,
            [method](Component& c, const AnimationEvent&) { (static_cast<T&>(c).*method)(); });
    }

    // Calls the event's method on the object's components that list it; false when none does.
    bool Dispatch(SceneObject& object, const AnimationEvent& event) const;

private:
    template <class T>
    static bool Matches(Component* c) {
        return dynamic_cast<T*>(c) != nullptr;
    }
    void Put(std::string_view name, bool (*matches)(Component*),
             std::function<void(Component&, const AnimationEvent&)> call);

    struct Entry {
        std::string name;
        bool (*matches)(Component*);
        std::function<void(Component&, const AnimationEvent&)> call;
    };
    std::vector<Entry> entries;
};

}  // namespace engine
