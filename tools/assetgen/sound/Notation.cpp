/*
 * Splits the lines of the notations into words and settings, and turns these into numbers, pitches
 * and instruments. Whoever handles a line takes the settings it knows off it, and readLines
 * rejects the line if any remain. Errors thrown on the way pass through readLines, which puts the
 * line number in front.
 */
#include "Notation.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace quorravel::sound {

namespace {

constexpr std::pair<const char*, Wave> WAVES[] = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"pulse", Wave::Pulse}, {"saw", Wave::Saw},
    {"fm", Wave::Fm},     {"pluck", Wave::Pluck},       {"noise", Wave::Noise}};

constexpr std::pair<const char*, double Layer::*> LAYER_SETTINGS[] = {
    {"gain", &Layer::gain},       {"attack", &Layer::attack},   {"decay", &Layer::decay},
    {"sustain", &Layer::sustain}, {"release", &Layer::release}, {"transpose", &Layer::transpose},
    {"slide", &Layer::slide},     {"bend", &Layer::bend},       {"vibrato", &Layer::vibrato},
    {"tremolo", &Layer::tremolo}, {"rate", &Layer::rate},       {"duty", &Layer::duty},
    {"ratio", &Layer::ratio},     {"depth", &Layer::depth},     {"focus", &Layer::focus},
    {"cutoff", &Layer::cutoff},   {"sweep", &Layer::sweep}};

Line parseLine(const std::string& text) {
    Line line;
    // With no comment, find returns npos and the whole line is kept.
    std::istringstream words(text.substr(0, text.find("//")));
    for (std::string word; words >> word;) {
        if (const std::size_t equals = word.find('='); equals != std::string::npos) {
            line.settings[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            line.words.push_back(word);
        }
    }
    return line;
}

}  // namespace

const std::string& Line::word(std::size_t index) const {
    if (index >= words.size()) reject("the line ends too soon");
    return words[index];
}

std::string Line::take(const std::string& name, const std::string& fallback) {
    // Extracting removes the entry, which is how readLines can tell that it was used.
    const auto setting = settings.extract(name);
    return setting ? setting.mapped() : fallback;
}

void readLines(std::istream& source, const std::function<void(Line&)>& read) {
    int number = 1;
    for (std::string text; std::getline(source, text); ++number) {
        try {
            Line line = parseLine(text);
            if (!line.words.empty()) read(line);
            // This comes after `read` has taken its share. A line of settings without words is
            // rejected too.
            if (!line.settings.empty()) reject("unknown setting " + line.settings.begin()->first);
        } catch (const std::runtime_error& error) {
            reject("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

void reject(const std::string& reason) {
    throw std::runtime_error(reason);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    // The added separator keeps an empty last piece: "a," gives "a" and "", and an empty text
    // gives one empty piece.
    std::istringstream stream(text + separator);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

double parseNumber(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must reach the end of the text, so "12x" is rejected.
    if (error != std::errc() || *end != '\0') reject("'" + text + "' is not a number");
    return number;
}

int takeNoteName(std::string& text) {
    // Indexed from A but counted from C, so A is 9 and C is 0.
    constexpr int SEMITONES_FROM_A_TO_G[] = {9, 11, 0, 2, 4, 5, 7};
    if (text[0] < 'A' || text[0] > 'G') reject("'" + text + "' is not a note");
    // After a lone letter, text[1] is the terminating null and counts as no accidental. "Cb" gives
    // -1 and "B#" 12, so the result can leave the range 0 to 11.
    const int accidental = (text[1] == '#') - (text[1] == 'b');
    const int semitones = SEMITONES_FROM_A_TO_G[text[0] - 'A'] + accidental;
    text.erase(0, accidental ? 2 : 1);
    return semitones;
}

double parsePitch(std::string text) {
    // A leading digit means hertz: 440 gives 69, and 880 gives 81.
    if (std::isdigit(text[0])) return 69 + 12 * std::log2(parseNumber(text) / 440);
    const int semitones = takeNoteName(text);
    // "C4" gives 0 + 12 * 5 = 60, and "A4" 69, which agrees with 440 hertz.
    return semitones + 12 * (parseNumber(text) + 1);
}

Orchestra::Orchestra(std::istream& source) {
    // The bare waves must be there first, as the lines of the source build on them.
    for (const auto& [name, wave] : WAVES) instruments_[name] = {Layer{.wave = wave}};
    readLines(source, [this](Line& line) {
        // Each line adds layers to the instrument it names, so several lines make a richer one. It
        // can pick only what stands above it.
        for (const Layer& layer : pick(line.word(1), line)) instruments_[line.word(0)].push_back(layer);
    });
}

// Works on a copy, so the stored instrument stays as it was. Settings replace the value in every
// layer, but a gain multiplies: 0.5 turns layers of 1 and 0.4 into 0.5 and 0.2.
Instrument Orchestra::pick(const std::string& name, Line& line) const {
    if (!instruments_.contains(name)) reject("unknown instrument " + name);
    Instrument instrument = instruments_.at(name);
    for (const auto& [setting, member] : LAYER_SETTINGS) {
        const std::string value = line.take(setting, "");
        if (value.empty()) continue;
        // A gain scales the layers together, so that they keep their balance.
        for (Layer& layer : instrument) layer.*member = parseNumber(value) * (member == &Layer::gain ? layer.gain : 1);
    }
    return instrument;
}

}  // namespace quorravel::sound
