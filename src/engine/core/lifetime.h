#pragma once
// Ownership of things that run on their own: subscriptions, timers, tweens and routines. Each is a
// Disposable bound to one Lifetime, and ends when that lifetime ends (its object is destroyed, its
// runtime ends) unless it was disposed earlier.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Something that can be stopped early; stopping twice is harmless.
class Disposable {
public:
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
    virtual bool disposed() const = 0;
};

/// A handle to a running thing. Dropping the handle does not stop it; Dispose() does.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Disposable> target) : target_(std::move(target)) {}
    void Dispose() const {
        if (auto t = target_.lock()) t->Dispose();
    }
    bool alive() const {
        auto t = target_.lock();
        return t && !t->disposed();
    }

private:
    std::weak_ptr<Disposable> target_;
};

/// The owner side. A Lifetime keeps what is bound to it alive and disposes all of it when it ends.
/// Not copyable; the owner keeps it as a member and ends it in its own teardown.
class Lifetime {
public:
    Lifetime() : flag_(std::make_shared<bool>(true)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    /// Takes shared ownership of d: it lives at least until it is disposed or this lifetime ends.
    Handle Bind(std::shared_ptr<Disposable> d);

    /// Disposes everything bound, newest first, and then refuses new bindings (they are disposed at once).
    void End();

    bool alive() const { return *flag_; }

    /// A flag that reads false once this lifetime has ended; safe to keep after the owner is gone.
    std::weak_ptr<const bool> Watch() const { return flag_; }

    /// How many bound things still run (for leak checks).
    std::size_t live() const;

private:
    std::shared_ptr<bool> flag_;
    std::vector<std::shared_ptr<Disposable>> bound_;
    std::size_t compact_at_ = 16;
};

/// True while the lifetime watched by w has not ended.
inline bool Alive(const std::weak_ptr<const bool>& w) {
    auto p = w.lock();
    return p && *p;
}

/// A Disposable that runs a function once, when disposed (or when its lifetime ends).
class OnDispose final : public Disposable {
public:
    explicit OnDispose(std::function<void()> f) : f_(std::move(f)) {}
    void Dispose() override {
        if (auto f = std::exchange(f_, nullptr)) f();
    }
    bool disposed() const override { return !f_; }

private:
    std::function<void()> f_;
};

}  // namespace engine
