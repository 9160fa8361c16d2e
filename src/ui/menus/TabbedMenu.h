#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

class ScrollView;
class Shield;

/// The frame of the shop, the upgrades and the missions: a panel that slides in from the left under a header that drops
/// from the top, with tabs and a scrolling list of rows. It belongs at the centre of the screen.
///
/// On a change of tab the rows stop taking touches and slide out, and the new page is built when they have left. Only
/// one page is ever on its way, however fast the tabs are tapped.
class TabbedMenu : public Node {
public:
    /// Slides out, and then calls `deleteSelf`. A second call does nothing.
    void close();
    /// Switches the touch of the rows' buttons.
    void controlAllBtn(bool enabled);

protected:
    static constexpr float PANEL_WIDTH = 600;

    /// The panel starts a screen's width and `extraDistance` left of its place.
    void setupFrame(const std::string& header, float closeButtonInset, float extraDistance);
    SmartButton* addTab(int page, const ButtonLook& look, Vec2 anchor, Vec2 position);
    /// Pages 0, 1... from the left, on the panel's top edge. These tabs' "_on" picture is the normal one.
    void addTabRow(std::initializer_list<std::string> stems);
    /// Sets the list's size by what it leaves free of the panel, and stands it on the panel's bottom edge.
    void setListMargins(Size margins);
    /// Returns the size that the list then has: at least that of its window.
    Size setListSize(Size size);
    /// Puts a row a screen's width left of its place, and lets it slide there after a while.
    void slideRowIn(Node* row, Vec2 place, float delaySeconds);

    /// Marks the first page, and builds it when the panel has arrived.
    void openOnPage(int page);
    void changeContent(int page);
    int page() const { return page_.value_or(0); }

    /// Fills the empty list with the current page.
    virtual void createContent() = 0;
    /// The page is about to leave, alone or with the menu.
    virtual void deleteContent() {}
    /// How row `index` of `count` leaves.
    virtual Action rowExit(int index, int count) const;
    virtual bool mayClose() const { return true; }
    /// The menu is out of sight, and is removed next.
    virtual void deleteSelf() = 0;

    Sprite* background_ = nullptr;
    ScrollView* list_ = nullptr;
    float tabHeight_ = 0;

private:
    struct Tab {
        int page;
        SmartButton* button;
    };

    void markPage(int page);
    void buildPageAfter(float seconds);

    Sprite* header_ = nullptr;
    Shield* shield_ = nullptr;
    std::vector<Tab> tabs_;
    std::optional<int> page_;
    bool closing_ = false;
};

}  // namespace quorravel
