#include "host/CommandLine.h"
#include "host/headless/HeadlessGame.h"

int main(int argc, char** argv) {
    using namespace quorravel;

    CLI::App app("Plays Quorravel with no window, by touches alone.", "quorravel-bot");
    HostOptions host;
    HeadlessOptions options;
    addHostOptions(app, host);
    addHeadlessOptions(app, options);
    return runProgram(app, argc, argv, [&] {
        options.engine = host.resolve();
        HeadlessGame game(std::move(options));
        game.launch();
        std::cerr << "quorravel-bot: there is no way of playing to choose from yet.\n";
        return 1;
    });
}
