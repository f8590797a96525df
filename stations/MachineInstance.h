#pragma once
// The singleton accessor of the stations and their machines: the game's one
// singleton helper.

#include "framework/Singleton.h"

template <class T>
T* makeMachineInstance(T*& instance) {
    return makeSingleton(instance);
}
