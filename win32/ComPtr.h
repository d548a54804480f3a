#pragma once

#include <unknwn.h>

#include <utility>

namespace lingxi::win32 {

// Holds one reference to a component object and gives it back when it goes. An empty pointer
// holds nothing.
template <typename Interface>
class ComPtr {
  public:
    ComPtr() = default;
    ~ComPtr() { Reset(); }
    ComPtr(const ComPtr& other) : object_(other.object_) {
        if (object_ != nullptr) object_->AddRef();
    }
    ComPtr& operator=(const ComPtr& other) {
        if (this != &other) {
            if (other.object_ != nullptr) other.object_->AddRef();
            Reset();
            object_ = other.object_;
        }
        return *this;
    }
    ComPtr(ComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            Reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }

    // Takes over a reference the caller already holds, such as a freshly made object's first.
    static ComPtr Adopt(Interface* object) {
        ComPtr pointer;
        pointer.object_ = object;
        return pointer;
    }

    Interface* Get() const { return object_; }
    Interface* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Gives back the reference held, leaving the pointer empty for a function to fill.
    Interface** Receive() {
        Reset();
        return &object_;
    }
    void Reset() {
        if (object_ != nullptr) std::exchange(object_, nullptr)->Release();
    }

  private:
    Interface* object_ = nullptr;
};

}  // namespace lingxi::win32
