#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace runtime {

/// Thrown when code reaches through a reference whose object is gone.
class GoneObject : public std::logic_error {
public:
    GoneObject() : std::logic_error("the object is gone") {}
};

/// What game code keeps of an object across frames. It never owns and never dangles: once the object is gone it
/// reads as empty, and reaching through it throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(const std::shared_ptr<T>& object) : object_(object) {}
    /// The object must be owned by a shared pointer, as every display object is.
    Ref(T& object) : object_(std::static_pointer_cast<T>(object.shared_from_this())) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : object_(other.lock()) {}

    /// Nothing once the object is gone.
    T* get() const { return object_.lock().get(); }
    std::shared_ptr<T> lock() const { return object_.lock(); }
    explicit operator bool() const { return !object_.expired(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (object == nullptr)
            throw GoneObject();
        return *object;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::weak_ptr<T> object_;
};

} // namespace runtime
