#pragma once
// The one way a game singleton is made, on its first getInstance(). The new
// instance is stored before its init() runs, so init already sees it, and
// cleared again when init fails. A node is autoreleased: whoever adds it to
// a scene owns it, and its destructor clears the pointer. A plain object
// (no init) lives until it is deleted, its destructor clearing the pointer.
// A class with a private constructor befriends makeSingleton<T>.

#include <new>
#include <type_traits>

#include "engine/base/Ref.h"

// The steps above, with `make` allocating the instance (null when out of memory).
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
T* makeSingleton(T*& instance) {
    return makeSingletonWith(instance, [] { return new (std::nothrow) T(); });
}
