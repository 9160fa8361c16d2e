#include "host/headless/HeadlessGame.h"

#include "core/AppDelegate.h"
#include "host/phone/StandInPhone.h"

namespace quorravel {

HeadlessGame::HeadlessGame(HeadlessOptions options)
    : HeadlessHost(std::move(options)), phone_(std::make_unique<StandInPhone>()) {}

HeadlessGame::~HeadlessGame() {
    // The phone is destroyed before the base class, so the engine has to end here first.
    shutDown();
}

void HeadlessGame::launch() {
    HeadlessHost::launch(startApplication());
}

}  // namespace quorravel
