#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace quorravel {

/// The base of everything that is reference-counted. `Ref<T>` keeps an object and `Weak<T>` watches one.
///
/// An object that loses its last reference is not deleted before the end of the frame. So a plain pointer is always
/// good until then: a callback may remove its own node and go on, and a loop may outlive what it loops over.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Deletes the objects that nothing refers to any more. The engine calls this between frames.
    static void collectGarbage();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() { ++references_; }
    void release();
    /// A cell that points at this object for as long as it exists.
    const std::shared_ptr<Object*>& watchCell();

    int references_ = 0;
    bool condemned_ = false;
    std::shared_ptr<Object*> watchCell_;
};

/// Keeps an object alive. Converts to and from a plain pointer; `T` may be incomplete where a `Ref<T>` is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { hold(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { hold(); }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void hold() {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    Object* counted_ = nullptr;
};

/// Watches an object without keeping it: null from the moment the last `Ref` lets go.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), cell_(object ? static_cast<Object*>(object)->watchCell() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const {
        return cell_ && *cell_ && ((*cell_)->references_ > 0 || !(*cell_)->condemned_) ? object_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<Object*> cell_;
};

/// Makes an object. The arguments go to its public `setup` if it has one that takes them, and otherwise to its
/// constructor; with no arguments and no `setup`, a public `init()` is called (scenes are built this way).
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    if constexpr (requires(T & object) { object.setup(std::forward<Args>(args)...); }) {
        Ref<T> object(new T);
        object->setup(std::forward<Args>(args)...);
        return object;
    } else {
        Ref<T> object(new T(std::forward<Args>(args)...));
        if constexpr (sizeof...(Args) == 0 && requires { object->init(); }) object->init();
        return object;
    }
}

}  // namespace quorravel
