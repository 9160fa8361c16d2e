#include <memory>

#include "core/AppDelegate.h"
#include "engine/storage/KeyValueStore.h"
#include "host/CommandLine.h"
#include "host/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    using namespace quorravel;

    CLI::App app("Quorravel: drag to aim, release to throw.", "quorravel");
    HostOptions options;
    addHostOptions(app, options);
    return runProgram(app, argc, argv, [&] {
        // Whatever refuses the game is found out before the window opens: the graphics driver starts threads with it.
        EngineOptions engine = options.resolve();
        auto save = std::make_unique<KeyValueStore>(engine.saveDirectory);
        Application& application = startApplication();
        application.checkSave(*save, engine.settings);
        DesktopHost(std::move(engine), std::move(save), application).run();
        return 0;
    });
}
