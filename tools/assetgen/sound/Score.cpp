/*
 * Reads a score line by line into parts and sections, and writes the piece out when a "form" line
 * names the sections to play. ScoreReader keeps the section being written and the piece so far.
 * For each section performed, notesOf turns the signs of a part into notes by way of the chord at
 * each step, and perform moves them to their place in the piece. Parts and sections must therefore
 * stand above the lines that use them.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>

#include "Chord.h"

namespace quorravel::sound {

namespace {

constexpr double SOFT_HIT_GAIN = 0.5;
/// A note of this many steps is no longer heard as passing.
constexpr double HELD_STEPS = 2;

using Bar = std::vector<std::string>;

/// What one part plays in one section: bars of its own, or a second voice under another part.
struct Staff {
    // Empty for a part that rests or goes under another.
    std::vector<Bar> bars;
    std::string under;
    // True while the staff is still the one that stood there when the section was opened.
    bool inherited = false;
};

struct Section {
    /// One for each step.
    std::vector<Chord> chords;
    std::map<std::string, Staff> staves;
};

// Word 0 is the keyword or the part's name, so the bars begin at word 1.
std::vector<Bar> barsOf(const Line& line) {
    std::vector<Bar> bars(1);
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        if (line.words[i] == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(line.words[i]);
        }
    }
    return bars;
}

// Note names are capitals, while the other signs are digits, small letters or marks. parsePitch
// rejects capitals that name no note.
bool isWrittenNote(const std::string& sign) {
    return std::isupper(sign[0]);
}

// Only written notes ignore both the chord and `from`. Over a C chord with `from` at 55, "3" gives
// the root 60 plus 4, so 64, and "3_" the octave below, 52.
std::vector<int> pitchesOf(const std::string& sign, const Chord& chord, int from) {
    if (isWrittenNote(sign)) return {static_cast<int>(parsePitch(sign))};
    if (sign == "x" || sign == "o") return {from};
    if (sign == "c") return chord.voicing(from);
    const std::string octave = sign.empty() ? "" : sign.substr(1);
    // An empty sign, as left by a stray comma, has no digit at position 0 and ends up here too.
    if (sign.find_first_of("13578") != 0 || (octave != "" && octave != "'" && octave != "_")) {
        reject("unknown sign '" + sign + "'");
    }
    return {chord.tone(sign[0] - '0', from) + (octave == "'" ? 12 : 0) - (octave == "_" ? 12 : 0)};
}

class ScoreReader {
public:
    explicit ScoreReader(const Orchestra& orchestra) : orchestra_(orchestra) {}

    void read(Line& line) {
        const std::string& keyword = line.word(0);
        if (keyword == "music") return readHeading(line);
        if (keyword == "part") return readPart(line);
        if (keyword == "section") return beginSection(line);
        if (keyword == "form") {
            for (std::size_t i = 1; i < line.words.size(); ++i) perform(sectionNamed(line.words[i]));
            return;
        }
        if (!section_) reject("'" + keyword + "' stands outside any section");
        // Any other keyword is taken for the name of a part.
        keyword == "chords" ? readChords(line) : readStaff(line);
    }

    Score finish() {
        if (score_.name.empty() || score_.steps == 0) reject("a score needs a 'music' line and a 'form' line");
        return std::move(score_);
    }

private:
    void readHeading(Line& line) {
        score_.name = line.word(1);
        // A step is half a beat, so 60 / tempo / 2: at a tempo of 120 it lasts 0.25 seconds.
        score_.stepSeconds = 30 / parseNumber(line.take("tempo", "120"));
        score_.swing = parseNumber(line.take("swing", "0"));
        // Chords and bars are checked against this as they are read, so the heading must come
        // before them unless a bar has 8 steps.
        barSteps_ = static_cast<std::size_t>(parseNumber(line.take("bar", "8")));
    }

    void readPart(Line& line) {
        // pick takes the settings of the layers off the line, and the rest are taken here. `from`
        // may be given in hertz, hence the rounding.
        score_.parts[line.word(1)] = {.instrument = orchestra_.pick(line.word(2), line),
                                      .level = parseNumber(line.take("level", "0")),
                                      .pan = parseNumber(line.take("pan", "0")),
                                      .echo = parseNumber(line.take("echo", "0")),
                                      .hold = parseNumber(line.take("hold", "0.9")),
                                      .from = static_cast<int>(std::lround(parsePitch(line.take("from", "G3"))))};
    }

    const Section& sectionNamed(const std::string& name) const {
        if (!sections_.contains(name)) reject("unknown section " + name);
        return sections_.at(name);
    }

    void beginSection(Line& line) {
        // A map does not move its elements when it grows, so the pointer stays good as sections
        // are added.
        section_ = &sections_[line.word(1)];
        if (const std::string model = line.take("like", ""); !model.empty()) *section_ = sectionNamed(model);
        // A copied section keeps its staves until a line of its own replaces them.
        for (auto& [name, staff] : section_->staves) staff.inherited = true;
    }

    void readChords(const Line& line) {
        section_->chords.clear();
        for (const Bar& bar : barsOf(line)) {
            // In a bar of 8 steps, two chords get 4 steps each, and three are rejected.
            if (bar.empty() || barSteps_ % bar.size() != 0) reject("the chords do not share their bar evenly");
            for (const std::string& symbol : bar) {
                section_->chords.insert(section_->chords.end(), barSteps_ / bar.size(), Chord(symbol));
            }
        }
    }

    void readStaff(const Line& line) {
        if (!score_.parts.contains(line.word(0))) reject("unknown part " + line.word(0));
        Staff& staff = section_->staves[line.word(0)];
        // The first line for a part drops what was inherited; further lines add bars to it.
        if (staff.inherited) staff = {};
        if (line.word(1) == "rests") return;
        if (line.word(1) == "under") {
            staff.under = line.word(2);
            return;
        }
        for (const Bar& bar : barsOf(line)) {
            staff.bars.push_back(bar);
            // The bar is already in the list, so its size is the bar's number counted from 1.
            if (bar.size() == barSteps_) continue;
            reject("bar " + std::to_string(staff.bars.size()) + " has " + std::to_string(bar.size()) + " steps, not " +
                   std::to_string(barSteps_));
        }
    }

    /// Appends a section to the piece.
    void perform(const Section& section) {
        for (const auto& [name, staff] : section.staves) {
            Part& part = score_.parts.at(name);
            const bool secondVoice = !staff.under.empty();
            if (secondVoice && !section.staves.contains(staff.under)) reject(name + " has no part to go under");
            // A second voice takes the rhythm and pitches of the part above it, and is then moved
            // to a chord tone below.
            for (Note note : notesOf(secondVoice ? staff.under : name, section)) {
                int& pitch = note.pitches.front();
                // The start still counts from the beginning of the section here, as the chords do,
                // so this must come before the shift.
                if (secondVoice) pitch = section.chords[static_cast<std::size_t>(note.start)].harmonyUnder(pitch);
                note.start += score_.steps;
                part.notes.push_back(note);
            }
        }
        // Only after all staves, since they begin together at the old end of the piece.
        score_.steps += static_cast<int>(section.chords.size());
    }

    /// A part's bars, repeated until they fill the section.
    std::vector<Note> notesOf(const std::string& name, const Section& section) const {
        const std::vector<Bar>& bars = section.staves.at(name).bars;
        if (bars.empty()) return {};
        // Two bars of 8 steps fit 32 steps and are played twice; they do not fit 24.
        if (section.chords.size() % (bars.size() * barSteps_) != 0) reject(name + " does not fit its section's chords");

        std::vector<Note> notes;
        // The last sign that was not "-". It starts as a rest, so a "-" at the very beginning is
        // silent.
        std::string sounding = ".";
        for (std::size_t step = 0; step < section.chords.size(); ++step) {
            const Chord& chord = section.chords[step];
            const std::vector<std::string> signs = split(bars[step / barSteps_ % bars.size()][step % barSteps_], ',');
            // Signs joined by commas share the step: "1,3" makes two notes of half a step.
            const double length = 1.0 / static_cast<double>(signs.size());
            double start = static_cast<double>(step);
            for (const std::string& sign : signs) {
                if (sign != "-") sounding = sign;
                // "-" lengthens the latest note, but after a rest it goes on resting. Since
                // something is sounding, there is a note to lengthen.
                if (sounding != "." && sign == "-") {
                    notes.back().length += length;
                } else if (sounding != ".") {
                    notes.push_back({start, length, pitchesOf(sign, chord, score_.parts.at(name).from),
                                     sign == "o" ? SOFT_HIT_GAIN : 1});
                }
                // Checked at each sign, also while a note is held. One that reaches two steps, or
                // is tied over into a new bar, is thus compared with the chord of that moment and
                // not just the one it began on.
                const bool exposed =
                    isWrittenNote(sounding) &&
                    (start == static_cast<double>(step - step % barSteps_) || notes.back().length >= HELD_STEPS);
                if (exposed && chord.clashesWith(notes.back().pitches.front())) {
                    // Counted from the start of the piece, not of the section.
                    reject(name + "'s " + sounding + " clashes with the chord of bar " +
                           std::to_string((score_.steps + step) / barSteps_ + 1));
                }
                start += length;
            }
        }
        return notes;
    }

    const Orchestra& orchestra_;
    Score score_;
    std::size_t barSteps_ = 8;
    std::map<std::string, Section> sections_;
    // Points into `sections_`, and is null until the first "section" line.
    Section* section_ = nullptr;
};

}  // namespace

Score parseScore(std::istream& source, const Orchestra& orchestra) {
    ScoreReader reader(orchestra);
    readLines(source, [&](Line& line) { reader.read(line); });
    return reader.finish();
}

}  // namespace quorravel::sound
