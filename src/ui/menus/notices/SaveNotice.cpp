#include "ui/menus/notices/SaveNotice.h"

#include "core/SoundNames.h"
#include "engine/action/Actions.h"
#include "engine/base/Utf8.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {
namespace {

constexpr float MESSAGE_SIZE = 20, PATH_SIZE = 18, SMALLEST_PATH_SIZE = 14, GAP = 6;
/// Between the OK button and the frame's top rim.
constexpr Rect AREA{{20, 90}, {500, 252}};
constexpr Color PATH_COLOR{255, 230, 150};

int textIndex(StoreNotice::Kind kind) {
    switch (kind) {
        case StoreNotice::Kind::SaveFailing: return 0;
        case StoreNotice::Kind::DamagedSaveSetAside: return 1;
        case StoreNotice::Kind::FoundFileKept: return 2;
        case StoreNotice::Kind::EarlierSaveRestored: return 3;
    }
    return 0;
}

/// A folder's name need not be UTF-8, which a text must be: each byte that does not fit is shown as "?".
std::string readable(const std::string& path) {
    if (decodeUtf8(path)) return path;
    std::string shown;
    for (std::size_t at = 0; at < path.size();) {
        const auto lead = static_cast<unsigned char>(path[at]);
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xe  ? 3
                                   : lead >> 3 == 0x1e ? 4
                                                       : 0;
        if (length > 0 && decodeUtf8(std::string_view(path).substr(at, length))) {
            shown.append(path, at, length);
            at += length;
        } else {
            shown += '?';
            ++at;
        }
    }
    return shown;
}

SmartText* addWrapped(Node* parent, const std::string& text, float size) {
    auto* line = addText(parent, text, size, Anchor::Top, {});
    line->setTextHorizontalAlignment(TextHAlignment::Center);
    line->setTextAreaSize({AREA.size.width, 0});
    return line;
}

}  // namespace

SaveNotice::SaveNotice(const StoreNotice& notice, std::function<void()> onClosed)
    : Notice("UI/bg_save_notice.png"),
      message_(addWrapped(this, gameText("SAVE_NOTICE_TEXT", textIndex(notice.kind)), MESSAGE_SIZE)),
      path_(addWrapped(this, {}, PATH_SIZE)),
      onClosed_(std::move(onClosed)) {
    fitTexts(readable(notice.path));
    addButton(this, "UI/btn_ok", Anchor::Bottom, {width() / 2, 20}, [this] { close(); });
    runAction(spawn(dropIn(), targeted(shield_, fadeIn(0.2f))));
}

void SaveNotice::fitTexts(const std::string& path) {
    // The sentences keep their size, and only the path gives way: smaller letters first, down to a size that can still
    // be read, and past that its middle, so that the top of the path and the folder at its end still show.
    const float room = AREA.size.height - message_->height() - GAP;
    const std::u32string letters = *decodeUtf8(path);
    float size = PATH_SIZE;
    const auto fits = [&](const std::u32string& shown) {
        // Emptied first: only a new string gives Chinese its closer lines, and the same one at another size would
        // keep the font's own.
        path_->setString({});
        path_->setFontSize(size);
        path_->setString(encodeUtf8(shown));
        return path_->height() <= room;
    };
    while (!fits(letters) && size * 0.9f >= SMALLEST_PATH_SIZE) size *= 0.9f;
    if (path_->height() > room) {
        // As many letters as fit, the same number from each end.
        const auto ends = [&](std::size_t half) {
            return letters.substr(0, half) + U"…" + letters.substr(letters.size() - half);
        };
        std::size_t fitting = 0, tooMany = letters.size() / 2;
        while (tooMany - fitting > 1) {
            const std::size_t half = (fitting + tooMany) / 2;
            (fits(ends(half)) ? fitting : tooMany) = half;
        }
        fits(ends(fitting));
    }
    path_->setTextColor(PATH_COLOR);
    const float height = message_->height() + GAP + path_->height();
    const float top = AREA.center().y + height / 2;
    message_->placeAt(Anchor::Top, {AREA.center().x, top});
    path_->placeAt(Anchor::Top, {AREA.center().x, top - message_->height() - GAP});
}

void SaveNotice::close() {
    if (auto closed = std::exchange(onClosed_, nullptr)) closed();
    playSfx(SOUND_SFX_UI_CLOSE);
    closeUpwards();
}

}  // namespace quorravel
