#pragma once

#include <functional>
#include <istream>
#include <map>
#include <string>

#include "Synth.h"

// What the notations for instruments, effects and scores share. Mistakes are thrown as `std::runtime_error`.
namespace quorravel::sound {

/// One line of a source: its plain words, and those written as name=value.
struct Line {
    std::vector<std::string> words;
    std::map<std::string, std::string> settings;

    const std::string& word(std::size_t index) const;
    /// Removes a setting and returns its value.
    std::string take(const std::string& name, const std::string& fallback);
};

/// Hands over each line that is more than a comment. A setting that `read` does not take is a mistake.
void readLines(std::istream& source, const std::function<void(Line&)>& read);

[[noreturn]] void reject(const std::string& reason);
std::vector<std::string> split(const std::string& text, char separator);
double parseNumber(const std::string& text);
/// Removes the note name ("C", "F#", "Bb") from the front of `text`, and returns its semitones above C.
int takeNoteName(std::string& text);
/// A note with its octave ("F#4"), or a frequency in hertz.
double parsePitch(std::string text);

/// The instruments by name: the bare waves, and those that a source builds from them.
class Orchestra {
public:
    explicit Orchestra(std::istream& source);

    /// The named instrument, changed by whichever settings of a layer the line has.
    Instrument pick(const std::string& name, Line& line) const;

private:
    std::map<std::string, Instrument> instruments_;
};

}  // namespace quorravel::sound
