#pragma once

#include "services/CommonFunction.h"

namespace quorravel {

/// One banner of the Java side. The networks differ only in the two bridge operations that show and hide it.
class AdsBanner {
public:
    using Operation = void (CommonFunction::*)(int slot);

    AdsBanner(int id, Operation show, Operation hide) : id_(id), show_(show), hide_(hide) {}

    /// Without `mark`, the banner is shown only if it is marked already.
    void show(bool mark) {
        marked_ |= mark;
        if (marked_) (java().*show_)(id_);
    }
    void hide(bool unmark) {
        marked_ &= !unmark;
        (java().*hide_)(id_);
    }

    /// The mark.
    void setVisible(bool marked) { marked_ = marked; }
    bool isVisible() const { return marked_; }
    void setId(int id) { id_ = id; }
    int getId() const { return id_; }

private:
    int id_;
    Operation show_;
    Operation hide_;
    bool marked_ = false;
};

}  // namespace quorravel
