#pragma once
// Intrusive reference counting with a per-frame autorelease pool.

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Releases once when the current pool drains (end of the frame).
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
};

// Drained by the director at the end of every frame, and by tests at will.
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

// Two-phase construction: allocate without throwing, run the initialiser,
// autorelease on success, delete and return null on failure.
template <class T, class Init, class... Args>
T* createWith(Init init, Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && (object->*init)(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

template <class T>
T* createWithInit() {
    return createWith<T>(&T::init);
}

// For objects whose setting up cannot fail: allocate without throwing, let
// `setup` fill the fresh object, autorelease it; null only when out of memory.
template <class T, class Setup>
T* createWithSetup(Setup&& setup) {
    T* object = new (std::nothrow) T();
    if (!object) return nullptr;
    setup(*object);
    object->autorelease();
    return object;
}

// A retaining smart pointer for owners outside the node tree.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T* p) : _p(p) { if (_p) _p->retain(); }
    RefPtr(const RefPtr& o) : _p(o._p) { if (_p) _p->retain(); }
    RefPtr(RefPtr&& o) noexcept : _p(o._p) { o._p = nullptr; }
    ~RefPtr() { if (_p) _p->release(); }
    RefPtr& operator=(RefPtr o) { std::swap(_p, o._p); return *this; }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    void reset(T* p = nullptr) { *this = RefPtr(p); }

private:
    T* _p = nullptr;
};

// An ordered list of retained objects (orders, station offers, product parts).
template <class T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& o) : _items(o._items) { for (T* p : _items) p->retain(); }
    RefVector& operator=(const RefVector& o) {
        if (this != &o) { RefVector copy(o); std::swap(_items, copy._items); }
        return *this;
    }
    RefVector(RefVector&& o) noexcept : _items(std::move(o._items)) { o._items.clear(); }
    ~RefVector() { clear(); }

    void pushBack(T* p) { if (p) { p->retain(); _items.push_back(p); } }
    void eraseObject(T* p) {
        for (auto it = _items.begin(); it != _items.end(); ++it)
            if (*it == p) { _items.erase(it); p->release(); return; }
    }
    // An index past the end is logged and ignored.
    void erase(size_t index) {
        if (index >= _items.size()) {
            logError("RefVector::erase: index %zu past the end (%zu items)", index, _items.size());
            return;
        }
        T* p = _items[index];
        _items.erase(_items.begin() + static_cast<long>(index));
        p->release();
    }
    void clear() { auto items = std::move(_items); _items.clear(); for (T* p : items) p->release(); }
    bool contains(const T* p) const { for (T* q : _items) if (q == p) return true; return false; }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    T* at(size_t i) const { return _items.at(i); }
    T* front() const { return _items.front(); }
    T* back() const { return _items.back(); }
    typename std::vector<T*>::const_iterator begin() const { return _items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return _items.end(); }

private:
    std::vector<T*> _items;
};

}  // namespace engine
