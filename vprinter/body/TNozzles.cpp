/*
 * Keeps the fault state of a head's nozzles, decides which faults a cleaning removes, and turns
 * the state into text and back. Random fills a new head through Set, Clean walks the grid and lets
 * Mix decide each faulty nozzle, and Parse rebuilds from Format's text an object equal to the one
 * written. The seed and the cleaning counter are saved with the faults because Clean's outcome
 * depends on both: a restored head goes on clearing exactly what the saved one would have.
 */
#include "vprinter/body/TNozzles.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <sstream>

#include "vprinter/interp/FormatText.h"

namespace {

// Indexed by colour number, so the order is that of the rows in faults_. ParseColor compares
// against upper-case input, so entries must be upper case.
constexpr std::array<const char*, TNozzles::Colors> Names = {"BK", "C", "LC", "M", "LM", "Y"};

// A well-mixed number from the seed, the cleaning and the nozzle: whether that cleaning clears
// that nozzle does not depend on which others are clogged.
uint32_t Mix(uint32_t seed, uint32_t cleaning, int color, int nozzle) {
    // The nozzle index is at most 5 * 90 + 89 = 539 and stays below bit 12, where the cleaning
    // number begins.
    uint64_t x = (static_cast<uint64_t>(seed) << 32) ^ (static_cast<uint64_t>(cleaning) << 12) ^
                 static_cast<uint64_t>(color * TNozzles::PerColor + nozzle);
    // The SplitMix64 step, which spreads inputs differing in a few bits over the whole word.
    // Changing a constant changes what every saved seed clears.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(x ^ (x >> 31));
}

bool ReadNumber(const std::string& text, unsigned long hi, unsigned long& value) {
    char* end = nullptr;
    // strtoul sets errno on overflow but does not reset it on success, so an old value would look
    // like a failure.
    errno = 0;
    value = std::strtoul(text.c_str(), &end, 10);
    // strtoul itself would take leading blanks and a sign, and turn "-1" into a huge number;
    // asking for a digit first rules that out.
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) != 0 && errno == 0 &&
           *end == '\0' && value <= hi;
}

}  // namespace

const char* TNozzles::ColorName(int color) {
    return color >= 0 && color < Colors ? Names[static_cast<size_t>(color)] : "?";
}

bool TNozzles::ParseColor(const std::string& name, int& color) {
    std::string upper;
    for (const char c : name) {
        // The cast matters: toupper is undefined for negative char values.
        upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    for (int i = 0; i < Colors; ++i) {
        if (upper == Names[static_cast<size_t>(i)]) {
            color = i;
            return true;
        }
    }
    return false;
}

const char* TNozzles::FaultName(TFault fault) {
    switch (fault) {
        case TFault::Missing:
            return "missing";
        case TFault::Broken:
            return "broken";
        case TFault::None:
            break;
    }
    return "prints";
}

TNozzles TNozzles::Random(uint32_t seed) {
    TNozzles nozzles;
    nozzles.seed_ = seed;
    // Its own stream of the seed, apart from the mechanism's drift.
    std::mt19937 random(seed ^ 0x4E5A4C53u);
    const int clogs = static_cast<int>(random() % (MaxRandomClogs + 1));
    for (int i = 0; i < clogs; ++i) {
        const int color = static_cast<int>(random() % Colors);
        const int nozzle = static_cast<int>(random() % PerColor);
        // One draw in three gives Broken. Two rounds may hit the same nozzle, and then the later
        // fault stands, so Count can be lower than clogs.
        nozzles.Set(color, nozzle, random() % 3 == 0 ? TFault::Broken : TFault::Missing);
    }
    return nozzles;
}

bool TNozzles::Set(int color, int nozzle, TFault fault) {
    if (color < 0 || color >= Colors || nozzle < 0 || nozzle >= PerColor) {
        return false;
    }
    faults_[static_cast<size_t>(color)][static_cast<size_t>(nozzle)] = fault;
    return true;
}

void TNozzles::Clear(int color) {
    for (int c = 0; c < Colors; ++c) {
        // A negative colour matches every row; one of Colors or more matches none.
        if (color < 0 || c == color) {
            faults_[static_cast<size_t>(c)].fill(TFault::None);
        }
    }
}

int TNozzles::Count() const {
    int count = 0;
    for (const auto& color : faults_) {
        for (const TFault f : color) {
            count += f != TFault::None ? 1 : 0;
        }
    }
    return count;
}

int TNozzles::Clean() {
    // Counted before the loop and even when nothing is clogged, so each cleaning rolls afresh; the
    // first is number 1.
    ++cleanings_;
    int cleared = 0;
    for (int c = 0; c < Colors; ++c) {
        for (int n = 0; n < PerColor; ++n) {
            TFault& f = faults_[static_cast<size_t>(c)][static_cast<size_t>(n)];
            if (f == TFault::None) {
                continue;
            }
            const int chance = f == TFault::Missing ? ClearPercentMissing : ClearPercentBroken;
            // The roll is 0 to 99: a 60 clears a broken nozzle (below 75) but not a missing one
            // (50).
            if (static_cast<int>(Mix(seed_, cleanings_, c, n) % 100) < chance) {
                f = TFault::None;
                ++cleared;
            }
        }
    }
    return cleared;
}

std::string TNozzles::Describe() const {
    std::string text;
    for (int c = 0; c < Colors; ++c) {
        for (int n = 0; n < PerColor; ++n) {
            const TFault f = Fault(c, n);
            if (f != TFault::None) {
                text += FormatText("nozzle %s %d %s\n", ColorName(c), n, FaultName(f));
            }
        }
    }
    return text.empty() ? "nozzles: all print\n" : text;
}

std::string TNozzles::Format() const {
    // Seed 7 after two cleanings with black nozzle 17 missing gives "7 2 BK:17:missing".
    std::string text = FormatText("%u %u", seed_, cleanings_);
    for (int c = 0; c < Colors; ++c) {
        for (int n = 0; n < PerColor; ++n) {
            const TFault f = Fault(c, n);
            if (f != TFault::None) {
                text += FormatText(" %s:%d:%s", ColorName(c), n, FaultName(f));
            }
        }
    }
    return text;
}

bool TNozzles::Parse(const std::string& text, TNozzles& nozzles, std::string& error) {
    std::istringstream in(text);
    std::string word;
    // Filled apart from the caller's object, which stays unchanged when any word is refused.
    TNozzles parsed;
    unsigned long seed = 0;
    unsigned long cleanings = 0;
    std::string seedWord;
    std::string cleaningsWord;
    if (!(in >> seedWord >> cleaningsWord) || !ReadNumber(seedWord, 0xFFFFFFFFul, seed) ||
        !ReadNumber(cleaningsWord, 0xFFFFFFFFul, cleanings)) {
        error = "expected \"nozzles\", the seed and the number of cleanings";
        return false;
    }
    parsed.seed_ = static_cast<uint32_t>(seed);
    parsed.cleanings_ = static_cast<uint32_t>(cleanings);
    while (in >> word) {
        const size_t first = word.find(':');
        const size_t second = word.find(':', first == std::string::npos ? 0 : first + 1);
        int color = 0;
        unsigned long nozzle = 0;
        const std::string fault = second == std::string::npos ? "" : word.substr(second + 1);
        // The test for the second colon comes first, so the substr calls run only with both
        // positions valid. For "BK:17:missing" they are 2 and 5, and the number is the two
        // characters from 3.
        if (second == std::string::npos || !ParseColor(word.substr(0, first), color) ||
            !ReadNumber(word.substr(first + 1, second - first - 1), PerColor - 1, nozzle) ||
            (fault != "missing" && fault != "broken")) {
            error = "a nozzle must be COLOUR:NOZZLE:missing or COLOUR:NOZZLE:broken, not \"" +
                    word + "\"";
            return false;
        }
        parsed.Set(color, static_cast<int>(nozzle),
                   fault == "missing" ? TFault::Missing : TFault::Broken);
    }
    nozzles = parsed;
    return true;
}
