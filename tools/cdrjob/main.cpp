// Writes the CD-R check job, "CD-R2.prn": a ready print job in the printer's command language
// that the program sends unchanged. It prints a thin circle 0.5 mm outside the 15 mm hub hole
// of a 12 cm disc and a label under it.
//
// The sheet of the job is the disc's bounding square on the tray (120 x 120 mm, no margins),
// so the disc's centre is the middle of the sheet. Units are 1/360 inch throughout; the circle
// is drawn on a 360 x 360 dpi grid in three interleaved passes one 1/360 inch apart, each pass
// one raster block with its lines one nozzle (1/120 inch) apart.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double DotsPerMm = 360.0 / 25.4;
constexpr double DiscMm = 120.0;
constexpr double HubHoleMm = 15.0;
constexpr double RingGapMm = 0.5;
constexpr double RingHalfWidthDots = 1.0;  // about 0.15 mm of line

using TBytes = std::vector<uint8_t>;

void Append(TBytes& out, std::initializer_list<uint8_t> bytes) {
    out.insert(out.end(), bytes);
}

void AppendText(TBytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

uint8_t Low(int v) {
    return static_cast<uint8_t>(v & 0xFF);
}
uint8_t High(int v) {
    return static_cast<uint8_t>((v >> 8) & 0xFF);
}

// Run-length data of one line: repeats of 2 to 128 equal bytes, literal runs of up to 128.
void AppendRunLength(TBytes& out, const TBytes& line) {
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t same = 1;
        while (i + same < line.size() && line[i + same] == line[i] && same < 128) {
            ++same;
        }
        if (same >= 2) {
            out.push_back(static_cast<uint8_t>(1 - static_cast<int>(same)));
            out.push_back(line[i]);
            i += same;
            continue;
        }
        std::size_t literal = 1;
        while (i + literal < line.size() && literal < 128 &&
               !(i + literal + 1 < line.size() && line[i + literal] == line[i + literal + 1])) {
            ++literal;
        }
        out.push_back(static_cast<uint8_t>(literal - 1));
        out.insert(out.end(), line.begin() + static_cast<std::ptrdiff_t>(i),
                   line.begin() + static_cast<std::ptrdiff_t>(i + literal));
        i += literal;
    }
}

TBytes BuildJob() {
    const int sheet = static_cast<int>(std::lround(DiscMm * DotsPerMm));
    const double centre = DiscMm / 2 * DotsPerMm;
    const double radius = (HubHoleMm / 2 + RingGapMm) * DotsPerMm;

    const int left = static_cast<int>(std::floor(centre - radius)) - 4;
    const int top = static_cast<int>(std::floor(centre - radius)) - 4;
    const int widthBytes = static_cast<int>(std::ceil((2 * radius + 8) / 4.0)) + 1;
    const int rows = static_cast<int>(std::ceil(2 * radius)) + 8;
    const int linesPerPass = (rows + 2) / 3;

    TBytes job;
    Append(job, {0x1B, 0x40});                          // reset
    Append(job, {0x1B, 0x28, 0x47, 0x01, 0x00, 0x01});  // graphics mode
    Append(job, {0x1B, 0x28, 0x55, 0x01, 0x00, 10});    // units of 1/360 inch
    Append(job, {0x1B, 0x28, 0x53, 0x08, 0x00, Low(sheet), High(sheet), 0, 0, Low(sheet),
                 High(sheet), 0, 0});  // the disc's square
    Append(job, {0x1B, 0x28, 0x63, 0x04, 0x00, 0, 0, Low(sheet), High(sheet)});
    Append(job, {0x1B, 0x55, 0x01});                          // unidirectional
    Append(job, {0x1B, 0x28, 0x65, 0x02, 0x00, 0x00, 0x10});  // dot size
    Append(job, {0x1B, 0x28, 0x4B, 0x02, 0x00, 0x00, 0x01});  // monochrome
    Append(job, {0x1B, 0x28, 0x76, 0x02, 0x00, Low(top), High(top)});

    for (int pass = 0; pass < 3; ++pass) {
        if (pass > 0) {
            Append(job, {0x0D, 0x1B, 0x28, 0x76, 0x02, 0x00, 0x01, 0x00});  // 1/360 inch down
        }
        Append(job, {0x1B, 0x24, Low(left), High(left)});
        Append(job, {0x1B, 0x28, 0x44, 0x04, 0x00, 0x68, 0x01, 3, 1});  // lines 1/120 apart
        Append(job, {0x1B, 0x69, 0x00, 0x01, 0x02, Low(widthBytes), High(widthBytes),
                     Low(linesPerPass), High(linesPerPass)});
        for (int n = 0; n < linesPerPass; ++n) {
            const double y = top + pass + 3 * n + 0.5;
            TBytes line(static_cast<std::size_t>(widthBytes), 0);
            for (int dot = 0; dot < widthBytes * 4; ++dot) {
                const double x = left + dot + 0.5;
                const double distance = std::hypot(x - centre, y - centre);
                if (std::fabs(distance - radius) <= RingHalfWidthDots) {
                    line[static_cast<std::size_t>(dot / 4)] |=
                        static_cast<uint8_t>(0xC0 >> (2 * (dot % 4)));
                }
            }
            AppendRunLength(job, line);
        }
    }

    // Label lines centred under the ring, 12 mm below the centre.
    const int labelY = static_cast<int>(std::lround(centre + 12 * DotsPerMm)) - (top + 2);
    Append(job, {0x0D, 0x1B, 0x28, 0x76, 0x02, 0x00, Low(labelY), High(labelY)});
    Append(job, {0x1B, 0x40});
    const auto centred = [&](const std::string& text) {
        const int column = static_cast<int>(std::lround(centre / 36.0 - text.size() / 2.0));
        return std::string(static_cast<std::size_t>(column), ' ') + text + "\r\n";
    };
    AppendText(job, centred("CD-R check pattern"));
    AppendText(job, centred("Ring 0.5 mm outside the hub hole"));
    job.push_back(0x0C);  // eject the tray
    return job;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const TBytes job = BuildJob();
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(job.data(), 1, job.size(), file) == job.size();
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "%s: cannot write the job\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
