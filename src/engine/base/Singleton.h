#pragma once

namespace quorravel {

namespace detail {
void registerSingleton(void (*destroy)());
}

/// Destroys every singleton, the youngest first. The engine does this as it shuts down, so a test can launch the game
/// a second time in one process. A singleton's destructor must therefore not reach for another singleton.
void destroySingletons();

/// `class Foo : public Singleton<Foo>` gives `Foo::getInstance()`, which builds the one `Foo` on first use.
/// Start-up work that comes back to `getInstance` belongs in a public `onCreated()`, not in the constructor.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!instance_) {
            instance_ = new T;
            detail::registerSingleton(&destroyInstance);
            if constexpr (requires { instance_->onCreated(); }) instance_->onCreated();
        }
        return *instance_;
    }

    static void destroyInstance() {
        delete instance_;
        instance_ = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace quorravel
