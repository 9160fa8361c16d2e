#include "bot/MonkeyRun.h"
#include "host/CommandLine.h"
#include "host/headless/HeadlessGame.h"

int main(int argc, char** argv) {
    using namespace quorravel;

    CLI::App app("Plays Quorravel with no window, by touches alone.", "quorravel-bot");
    HostOptions host;
    HeadlessOptions options;
    addHostOptions(app, host);
    addHeadlessOptions(app, options);
    std::int64_t monkeyFrames = 0;
    app.add_option("--monkey", monkeyFrames, "Does anything at all for this many frames, on saves of its own")
        ->type_name("FRAMES")
        ->check(CLI::PositiveNumber);
    return runProgram(app, argc, argv, [&] {
        options.engine = host.resolve();
        if (monkeyFrames > 0) return runMonkeys(options, monkeyFrames, std::cout) ? 0 : 1;
        HeadlessGame game(std::move(options));
        game.launch();
        std::cerr << "quorravel-bot: there is no way of playing to choose from yet.\n";
        return 1;
    });
}
