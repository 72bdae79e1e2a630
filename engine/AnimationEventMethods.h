#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class SceneObject;
struct AnimationEvent;

// The methods that animation events may call, listed per component type:
//     AnimationEventMethods::Global().Add<Door>("OnOpened", &Door::OnOpened);
// An event calls the method of its name on every component of the animated object whose type (or a base
// of it) lists that name.
class AnimationEventMethods {
public:
    static AnimationEventMethods& Global();

    template <class T>
    void Add(std::string name, void (T::*method)(const AnimationEvent&)) {
        entries.push_back({std::move(name), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                           [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e); }});
    }
    template <class T>
    void Add(std::string name, void (T::*method)()) {
        entries.push_back({std::move(name), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                           [method](Component& c, const AnimationEvent&) { (static_cast<T&>(c).*method)(); }});
    }

    // Calls the event's method on the object's components that list it; false when none does.
    bool Dispatch(SceneObject& object, const AnimationEvent& event) const;

private:
    struct Entry {
        std::string name;
        bool (*matches)(Component*);
        std::function<void(Component&, const AnimationEvent&)> call;
    };
    std::vector<Entry> entries;
};

}  // namespace engine
