#pragma once

#include "services/CommonFunction.h"

namespace quorravel {

/// One banner of the Java side. The networks differ only in the bridge operations that make, show and hide it.
class AdsBanner {
public:
    virtual ~AdsBanner() = default;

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

protected:
    using Text = const std::string&;
    using Operation = void (CommonFunction::*)(int slot);

    AdsBanner(int id, Operation show, Operation hide) : id_(id), show_(show), hide_(hide) {}

private:
    int id_;
    Operation show_;
    Operation hide_;
    bool marked_ = false;
};

// Making one of these makes the banner on the Java side.

struct AdsBannerAnyThink : AdsBanner {
    AdsBannerAnyThink(int id, Text placement, const AdFrame& frame, bool flag)
        : AdsBanner(id, &CommonFunction::showATBanner, &CommonFunction::hideATBanner) {
        java().createATBanner(id, placement, frame, flag);
    }
};

struct AdsBannerAdGeneration : AdsBanner {
    AdsBannerAdGeneration(int id, Text unit, const AdFrame& frame, bool flag)
        : AdsBanner(id, &CommonFunction::showAdGenerationBanner, &CommonFunction::hideAdGenerationBanner) {
        java().createAdGenerationBanner(id, unit, frame, flag);
    }
};

struct AdsBannerAdmob : AdsBanner {
    AdsBannerAdmob(int id, Text unit, const AdFrame& frame, bool flag)
        : AdsBanner(id, &CommonFunction::showAdmobBanner, &CommonFunction::hideAdmobBanner) {
        java().createAdmobBanner(id, unit, frame, flag);
    }
};

struct AdsBannerAppLovin : AdsBanner {
    AdsBannerAppLovin(int id, const AdFrame& frame)
        : AdsBanner(id, &CommonFunction::showAppLovinBanner, &CommonFunction::hideAppLovinBanner) {
        java().createAppLovinBanner(id, frame);
    }
};

struct AdsBannerMintegral : AdsBanner {
    AdsBannerMintegral(int id, Text unit, const AdFrame& frame)
        : AdsBanner(id, &CommonFunction::showMintegralBanner, &CommonFunction::hideMintegralBanner) {
        java().createMintegralBanner(id, unit, frame);
    }
};

}  // namespace quorravel
