// The notation of the music, and the synthesiser's tuning.
#include "sound/Score.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorravel::sound {
namespace {

Score parse(const std::string& sections) {
    std::istringstream noInstruments;
    std::istringstream source("music tune bar=4\npart lead sine\npart low sine from=C3\nsection A\n" + sections);
    return parseScore(source, Orchestra(noInstruments));
}

std::string spell(const Part& part) {
    std::ostringstream text;
    // Writes each note as first pitch, start and length, the last two in steps: "64@2+0.5" is E4
    // at step 2 for half a step.
    for (const Note& note : part.notes) text << note.pitches.front() << '@' << note.start << '+' << note.length << ' ';
    return text.str();
}

TEST(Score, WritesOutTiesRepeatsAndAccompaniment) {
    // In lead, G4,A4 share step 2 and get half a step each, while C5 starts at step 3 and the two
    // dashes carry it over the bar line to a length of 3. Section B repeats this 8 steps later.
    // There low takes over lead's starts and lengths at lower pitches.
    const Score score =
        parse("chords C | Am\nlead E4 . G4,A4 C5 | - - . .\nlow 1 - 3' .\nsection B like=A\nlow under lead\nform A B");
    EXPECT_EQ(score.steps, 16);
    EXPECT_EQ(spell(score.parts.at("lead")), "64@0+1 67@2+0.5 69@2.5+0.5 72@3+3 64@8+1 67@10+0.5 69@10.5+0.5 72@11+3 ");
    EXPECT_EQ(spell(score.parts.at("low")), "48@0+2 64@2+1 57@4+2 72@6+1 60@8+1 64@10+0.5 64@10.5+0.5 67@11+3 ");
}

TEST(Score, RejectsMistakesAndSaysWhere) {
    for (const auto& [part, complaint] : std::map<std::string, std::string>{
             {"lead C4 - - - | C4 - -", "line 6: bar 2 has 3 steps"},
             {"lead C4 - - - -", "bar 1 has 5 steps"},
             {"lead C4 - - - | C4 - - - | C4 - - -", "does not fit"},
             {"lead C4 - - - | F4 E4 . .", "F4 clashes with the chord of bar 2"},
             {"lead C4 Eb4 - .", "Eb4 clashes"},
             {"lead C4 2 . .", "unknown sign"},
             {"lead C4 . . . loud=1", "unknown setting"},
         }) {
        try {
            parse("chords C | C\n" + part + "\nform A");
            ADD_FAILURE() << part << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(complaint), std::string::npos) << error.what();
        }
    }
}

TEST(Synth, EveryPitchedWaveIsInTune) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Pulse, Wave::Saw, Wave::Fm, Wave::Pluck}) {
        const Samples note = playNote({{.wave = wave, .cutoff = 200}}, parsePitch("A4"), 1.5);
        int cycles = 0;
        // The window lasts one second, so the number of peaks is the frequency in hertz, and A4 is
        // 440. A flat top counts once, as only its first sample exceeds the one before. The
        // tolerance of 1 allows for a cycle cut at either end.
        for (std::size_t i = sampleCount(0.25); i < sampleCount(1.25); ++i)
            cycles += note[i] > note[i - 1] && note[i] >= note[i + 1];
        EXPECT_NEAR(cycles, 440, 1) << static_cast<int>(wave);
    }
}

}  // namespace
}  // namespace quorravel::sound
