#pragma once

#include "engine/widget/Button.h"

namespace quorravel {

/// The shade behind a pop-up. It is far larger than the screen and swallows every touch, however transparent it is:
/// that alone makes a pop-up modal.
class Shield : public Button {
public:
    /// Transparent at first.
    Shield();
    /// Of exactly this size, for the notices.
    explicit Shield(Size size);

    /// Adds a shield under everything of `popUp`, and fades it in.
    static Shield* behind(Node* popUp, float fadeSeconds = 0.2f);

    void appear(float seconds);
    void vanish(float seconds);
};

}  // namespace quorravel
