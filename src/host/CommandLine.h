#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>

#include "host/HostOptions.h"
#include "host/headless/HeadlessHost.h"

// What the programs' `main` functions share. It is a header so that only they pay for compiling the parser.

namespace quorravel {

inline void addHostOptions(CLI::App& app, HostOptions& options) {
    app.add_option("--size", options.size, "The screen in pixels; its shape decides the layout")->type_name("WxH");
    // Given, even empty, these are no longer the defaults.
    const auto given = [](std::optional<std::string>& option) {
        return [&option](const std::string& text) { option = text; };
    };
    app.add_option_function<std::string>("--save-dir", given(options.saveDirectory), "Where the game is saved")
        ->type_name("DIR");
    app.add_option_function<std::string>("--settings", given(options.settingsFile),
                                         "A JSON file laid over the default settings")
        ->type_name("FILE");
    app.add_option("--assets", options.assetDirectory, "Where the pictures, sounds and tables are")->type_name("DIR");
    app.set_version_flag("--version", "Quorravel " QUORRAVEL_VERSION);
}

inline void addHeadlessOptions(CLI::App& app, HeadlessOptions& options) {
    constexpr std::int64_t END_OF_YEAR_9999 = 253'402'300'799;
    app.add_option("--seed", options.seed, "The random generator's seed")->type_name("N");
    app.add_option("--clock", options.clock, "The calendar's start")
        ->type_name("EPOCH_SECONDS")
        ->check(CLI::Range(std::int64_t{0}, END_OF_YEAR_9999));
    app.add_option_function<std::string>(
           "--language", [&](const std::string& name) { options.language = languageOfLocale(name); },
           "The device's language")
        ->check(CLI::IsMember({"ja", "zh_TW", "zh_CN", "en"}));
}

/// Tells what keeps the program from starting in one sentence on standard error.
inline void tellWhyNot(const CLI::App& app, const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
}

/// Parses the command line and runs the program. Whatever keeps it from starting is told in one sentence.
inline int runProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& program) {
    try {
        app.parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << app.get_name() << ": " << error.what() << " (see --help).\n";
        return 2;
    } catch (const std::runtime_error& error) {
        tellWhyNot(app, error);
        return 1;
    }
}

}  // namespace quorravel
