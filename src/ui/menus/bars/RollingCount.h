#pragma once

#include <type_traits>

namespace quorravel {

/// A number on display that rolls to a new value in about ten steps, and always ends on the real one.
///
/// Coins cannot be negative, so what is still to be counted is kept as a size and a direction.
template <class Number>
class RollingCount {
public:
    const Number& shown() const { return shown_; }
    void jumpTo(const Number& value) { shown_ = value; }

    /// The real value has changed by `amount`.
    void change(const Number& amount, bool added) {
        if (added == up_) {
            start(pending_ + amount, up_);
        } else if (pending_ < amount) {
            start(amount - pending_, added);
        } else {
            start(pending_ - amount, up_);
        }
    }

    /// One frame's counting. False when there is nothing left to count.
    bool step(const Number& real) {
        if (pending_ == Number(0)) {
            if (real == shown_) return false;
            const bool up = shown_ < real;
            start(up ? real - shown_ : shown_ - real, up);
        }
        const Number part = pending_ < step_ ? pending_ : step_;
        pending_ = pending_ - part;
        if (up_) {
            shown_ = shown_ + part;
        } else {
            shown_ = shown_ < part ? Number(0) : shown_ - part;
        }
        return true;
    }

private:
    void start(const Number& size, bool up) {
        pending_ = size;
        up_ = up;
        if (!(Number(10) < size)) {
            step_ = Number(1);
        } else if constexpr (std::is_integral_v<Number>) {
            step_ = size / 10;
        } else {
            step_ = size * 0.1f;
        }
    }

    Number shown_{};
    Number pending_{};
    Number step_{};
    bool up_ = true;
};

}  // namespace quorravel
