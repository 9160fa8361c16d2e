#include "Art.h"

namespace quorravel::art {
namespace {

const Chapter shades([](Catalogue& art) {
    art.add(Sheet::UI, "dummy.png", 256, 256, [](Canvas& c) { c.fill(pal::black.alpha(0.6)); });
});

}  // namespace
}  // namespace quorravel::art
