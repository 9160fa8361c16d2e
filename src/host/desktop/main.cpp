#include "core/AppDelegate.h"
#include "host/CommandLine.h"
#include "host/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    using namespace quorravel;

    CLI::App app("Quorravel: drag to aim, release to throw.", "quorravel");
    HostOptions options;
    addHostOptions(app, options);
    return runProgram(app, argc, argv, [&] {
        EngineOptions engine = options.resolve();
        DesktopHost(std::move(engine), startApplication()).run();
        return 0;
    });
}
