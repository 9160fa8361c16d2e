#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace quorravel {

struct Image;

/// A pop-up that advertises another of the maker's apps. It shows itself once its picture has been downloaded.
class AdsCrossPromotion : public Object, public TimerTarget {
public:
    void setup(const std::string& imageAddress, const std::string& link);

    void show();
    void hide();
    bool isShowing() const { return showing_; }

private:
    void build(Image picture);
    /// A tap beside the pop-up is only swallowed.
    void blockBtnCallback() {}
    void closeBtnCallback();
    void adsBtnCallback();
    /// The banners would lie over the pop-up, so they make way for it.
    static void presented();
    static void dismissed();

    Ref<Node> root_;
    std::string link_;
    bool showing_ = false;
};

}  // namespace quorravel
