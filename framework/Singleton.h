#pragma once
// The one way a game singleton is made: `class T : public Base,
// public Singleton<T>` (the base class first, so a node's children go after
// the pointer is cleared), with `friend class Singleton<T>;` when T's
// constructor is private.
//
// getInstance() makes it on the first call. The new instance is stored
// before its init() runs, so init already sees it, and cleared again when
// init fails. A node is autoreleased: whoever adds it to a scene owns it. A
// plain object (no init) lives until it is deleted. Either way its
// destruction clears the pointer, so the next call starts afresh.

#include <new>
#include <type_traits>

#include "engine/base/Ref.h"

// The steps above, with `make` allocating the instance (null when out of
// memory); for the few singletons that are not one per class (the hands).
template <class T, class Make>
T* makeSingletonWith(T*& instance, Make make) {
    if (instance) return instance;
    T* made = make();
    instance = made;
    if (!made) return nullptr;
    if constexpr (requires(T& object) { object.init(); }) {
        if (!made->init()) {
            delete made;
            instance = nullptr;
            return nullptr;
        }
    }
    if constexpr (std::is_base_of_v<engine::Ref, T>) made->autorelease();
    return made;
}

template <class T>
class Singleton {
public:
    // Null when it cannot be made.
    static T* getInstance() {
        T* made = makeSingletonWith(_instance, [] { return new (std::nothrow) T(); });
        if (made) static_cast<Singleton&>(*made)._held = true;
        return made;
    }
    // The live instance or null, never made here: for code that only looks
    // (the station list, the hints, tests).
    static T* existingInstance() { return _instance; }

protected:
    Singleton() = default;
    ~Singleton() {
        if (_held) _instance = nullptr;
    }

private:
    static inline T* _instance = nullptr;
    // This object is the one _instance points to.
    bool _held = false;
};
