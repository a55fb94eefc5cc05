#pragma once

#include <functional>
#include <utility>

namespace tarvelo {

class TComponent;

// An optional callback that receives the sender. Raising it does nothing while
// it is unassigned.
class TNotifyEvent {
public:
    TNotifyEvent() = default;
    TNotifyEvent(std::nullptr_t) {}

    template <typename F,
              typename = std::enable_if_t<std::is_invocable_v<F&, TComponent*>
                                          && !std::is_same_v<std::decay_t<F>, TNotifyEvent>>>
    TNotifyEvent(F&& callable) : fn_(std::forward<F>(callable)) {}

    // Binds a method of an object: TNotifyEvent(form, &TForm::Handler).
    template <typename T>
    TNotifyEvent(T* object, void (T::*method)(TComponent*))
        : fn_([object, method](TComponent* sender) { (object->*method)(sender); }) {}

    bool Assigned() const { return static_cast<bool>(fn_); }
    explicit operator bool() const { return Assigned(); }

    void operator()(TComponent* sender) const
    {
        if (fn_)
            fn_(sender);
    }

private:
    std::function<void(TComponent*)> fn_;
};

} // namespace tarvelo
