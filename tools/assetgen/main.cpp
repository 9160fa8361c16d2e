/*
 * Parses the command line and runs up to three jobs in a fixed order: artworks, data, contact
 * sheets. A standard exception from one of them is printed and ends the run with code 1, so the
 * later jobs are skipped while files already written stay. Filters, language and zoom affect only
 * the contact sheets.
 */
#include "output/Output.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace quorravel::art;

namespace {

std::vector<Picture> select(const std::vector<std::string>& filters, const std::string& language) {
    std::vector<Picture> pictures = Catalogue::collect();
    std::erase_if(pictures, [&](const Picture& picture) {
        const auto matches = [&](const std::string& part) { return picture.name.find(part) != std::string::npos; };
        // Drops a picture that matches none of the given filters, or whose wording is in another
        // language. Without filters every name passes, and pictures without words suit every
        // language.
        return (!filters.empty() && std::none_of(filters.begin(), filters.end(), matches)) ||
               (picture.worded && language != code(picture.language));
    });
    return pictures;
}

}  // namespace

int main(int argc, char** argv) {
    std::string artworks;
    std::pair<std::string, std::string> data;
    std::string contact;
    std::vector<std::string> filters;
    std::string language = "JP";
    double zoom = 1;

    CLI::App app("Makes Quorravel's pictures and data files from their sources.");
    app.add_option("--artworks", artworks, "Replace this folder with the sprite sheets and loose pictures");
    app.add_option("--data", data, "Merge the tables and texts of a content folder into an asset folder");
    app.add_option("--contact", contact, "Write labelled contact sheets into this folder");
    app.add_option("--filter", filters, "Contact sheets: only pictures whose name contains one of these");
    app.add_option("--language", language, "Contact sheets: JP, ZH or SH");
    app.add_option("--zoom", zoom, "Contact sheets: magnification");
    // At least one option is needed; the 0 means no upper limit.
    app.require_option(1, 0);
    CLI11_PARSE(app, argc, argv);

    try {
        if (!artworks.empty()) {
            writeArtworks(Catalogue::collect(), artworks);
        }
        if (!data.first.empty()) {
            writeData(data.first, data.second);
        }
        if (!contact.empty()) {
            writeContactSheets(select(filters, language), contact, zoom);
        }
    } catch (const std::exception& error) {
        std::cerr << "assetgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
