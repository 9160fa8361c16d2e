/*
 * Runs the bot in one of two modes. A `--monkey` count goes to `runMonkeys`, whose result becomes
 * exit code 0 or 1, and needs no save folder. Otherwise `--save-dir` is required, and one
 * `Campaign` plays a launched `HeadlessGame`.
 */
#include "bot/Campaign.h"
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
    bool careless = false;
    app.add_flag("--careless", careless, "Aims at random and buys nothing");
    std::int64_t monkeyFrames = 0;
    app.add_option("--monkey", monkeyFrames, "Does anything at all for this many frames, on saves of its own")
        ->type_name("FRAMES")
        ->check(CLI::PositiveNumber);
    return runProgram(app, argc, argv, [&] {
        // The default folder holds somebody's own game.
        if (monkeyFrames == 0 && !host.saveDirectory) throw CLI::RequiredError("--save-dir");
        options.engine = host.resolve();
        // Zero can only mean that the option was left out, since its check refuses a typed 0.
        if (monkeyFrames > 0) return runMonkeys(options, monkeyFrames, std::cout) ? 0 : 1;

        // Copied out first, because the move on the next line may empty `options`.
        const std::uint32_t seed = options.seed;
        HeadlessGame game(std::move(options));
        Campaign campaign(game, careless ? PlayStyle::Careless : PlayStyle::Careful, seed, std::cout);
        game.launch();
        campaign.playWholeGame();
        return 0;
    });
}
