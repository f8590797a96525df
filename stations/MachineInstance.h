#pragma once
// The stations' older name for the game's one singleton helper; a class with a
// private constructor may befriend either name.

#include <new>

#include "framework/Singleton.h"

template <class T>
T* makeMachineInstance(T*& instance) {
    return makeSingletonWith(instance, [] { return new (std::nothrow) T(); });
}
