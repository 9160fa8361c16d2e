#include <SDL.h>

#include <memory>

#include "core/AppDelegate.h"
#include "engine/storage/KeyValueStore.h"
#include "host/CommandLine.h"
#include "host/RefusalText.h"
#include "host/desktop/DesktopHost.h"

namespace quorravel {
namespace {

/// For a player who started the game from the desktop's menu, which shows no terminal. SDL shows the box from a
/// process of its own, forked from this one, which is why it comes before the window and the graphics driver's threads.
void showInBox(const Refusal& refusal, const HostOptions& options) {
    std::string text = refusalText(refusal, deviceLanguage(), options.assetFolder());
    // The box draws with the display's own fonts, which may lack the game's letters: the English sentence stays below.
    if (text != refusal.what()) text += "\n\n" + std::string(refusal.what());
    // With no display there is no box, and the sentence on standard error is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorravel", text.c_str(), nullptr);
}

}  // namespace
}  // namespace quorravel

int main(int argc, char** argv) {
    using namespace quorravel;

    CLI::App app("Quorravel: drag to aim, release to throw.", "quorravel");
    HostOptions options;
    addHostOptions(app, options);
    bool fromMenu = false;
    app.add_flag("--from-menu", fromMenu,
                 "Also show what keeps the game from starting in a box, for want of a terminal");
    return runProgram(app, argc, argv, [&] {
        // Whatever refuses the game is found out before the window opens: the graphics driver starts threads with it.
        EngineOptions engine;
        std::unique_ptr<KeyValueStore> save;
        Application* application = nullptr;
        try {
            engine = options.resolve();
            save = std::make_unique<KeyValueStore>(engine.saveDirectory);
            application = &startApplication();
            application->checkSave(*save, engine.settings);
        } catch (const Refusal& refusal) {
            if (!fromMenu) throw;
            tellWhyNot(app, refusal);
            showInBox(refusal, options);
            return 1;
        }
        DesktopHost(std::move(engine), std::move(save), *application).run();
        return 0;
    });
}
