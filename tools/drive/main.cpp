/*
 * Serves commands from standard input until it ends, with one `Driver` on one launched game, so
 * each command acts on the state the earlier ones left.
 */
#include "drive/Driver.h"
#include "host/CommandLine.h"

int main(int argc, char** argv) {
    using namespace quorravel;

    CLI::App app("Runs Quorravel with no window, by commands on standard input.", "quorravel-drive");
    HostOptions host;
    HeadlessOptions options;
    addHostOptions(app, host);
    addHeadlessOptions(app, options);
    return runProgram(app, argc, argv, [&] {
        options.engine = host.resolve();
        HeadlessGame game(std::move(options));
        game.launch();
        Driver driver(game);
        // `std::endl` flushes, so a program waiting for each answer gets it at once.
        for (std::string line; std::getline(std::cin, line);) std::cout << driver.execute(line) << std::endl;
        return 0;
    });
}
