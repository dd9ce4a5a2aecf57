#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace nelka {

class Job;

/// What is left of an owner for those who refer to it: whether it still lives.
struct Life {
    bool alive = true;
    std::vector<std::weak_ptr<Job>> jobs;
};

/// Something that tasks, tweens, listeners and callbacks belong to. None of them runs once their owner is gone.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    bool IsAlive() const { return life->alive; }
    const std::shared_ptr<Life>& GetLife() const { return life; }

    /// Wraps a callback so that it does nothing once this owner is gone. Use it for every callback handed away.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [ life = life, callback = std::move(callback) ](
                   auto&&... arguments) mutable -> void requires std::invocable<Callback&, decltype(arguments)...> {
            if (life->alive) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Calls `action` after that much game time; for 0, in the next frame.
    void After(double seconds, std::function<void()> action);
    void AfterReal(double seconds, std::function<void()> action);

    /// Stops this owner's tasks, tweens and delayed calls. Its listeners stay.
    void StopJobs();

protected:
    /// Dies now, ahead of the destructor.
    void EndLife();

private:
    std::shared_ptr<Life> life = std::make_shared<Life>();
};

/// A pointer to an owner that reads as null once the owner is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T& target) : Weak(&target) {}
    Weak(T* target) : target(target), life(target ? target->GetLife() : nullptr) {}

    T* Get() const { return life && life->alive ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const;
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<const Life> life;
};

[[noreturn]] void FailOnDeadReference();

template <class T>
T& Weak<T>::operator*() const {
    if (!Get()) FailOnDeadReference();
    return *target;
}

/// Gives a class the static `Instance()` of the one object of its kind that a scene or a run has.
template <class T>
class SingleInstance {
public:
    /// Null while there is none.
    static T* Instance() {
        T* const object = static_cast<T*>(instance);
        if constexpr (std::is_base_of_v<Owner, T>) {
            if (object && !object->IsAlive()) return nullptr;
        }
        return object;
    }

protected:
    SingleInstance() { instance = this; }
    ~SingleInstance() {
        if (instance == this) instance = nullptr;
    }

private:
    static inline SingleInstance* instance = nullptr;
};

}  // namespace nelka
