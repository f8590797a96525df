#pragma once
// The singleton accessor of the stations and their machines: the new machine is stored
// before its init runs, and cleared again when init fails.

#include <new>

template <class T>
T* makeMachineInstance(T*& instance) {
    if (instance) return instance;
    T* machine = new (std::nothrow) T();
    instance = machine;
    if (!machine || !machine->init()) {
        delete machine;
        instance = nullptr;
        return nullptr;
    }
    machine->autorelease();
    return machine;
}
