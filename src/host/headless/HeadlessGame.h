#pragma once

#include <memory>

#include "host/headless/HeadlessHost.h"

namespace quorravel {

class StandInPhone;

/// The real game on the headless host, with the stand-in phone: what the driver, the bot and the journey tests play.
/// Dropping it is like killing the process: nothing more is saved.
class HeadlessGame : public HeadlessHost {
public:
    explicit HeadlessGame(HeadlessOptions options);
    ~HeadlessGame() override;

    /// Runs the start hook and launches the game. Until then the store can be prepared and managers tried by
    /// themselves.
    void launch();
    StandInPhone& phone() { return *phone_; }

private:
    std::unique_ptr<StandInPhone> phone_;
};

}  // namespace quorravel
