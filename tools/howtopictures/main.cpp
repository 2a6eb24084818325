// Draws the example pictures of the how-to windows from the program's own pattern pages and
// writes them into a folder: <name>.png, and <name>.places where the window's labels take
// their places from the page. Run at build time; the windows load the files as resources.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/howtopictures/THowToPictures.h"
#include "vprinter/render/TPngWriter.h"

namespace {

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: howtopictures FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<THowToPicture> pictures;
    std::string error;
    if (!THowToPictures::MakeAll(pictures, error)) {
        std::fprintf(stderr, "howtopictures: %s\n", error.c_str());
        return 1;
    }
    for (const THowToPicture& picture : pictures) {
        std::vector<uint8_t> png;
        if (!TPngWriter::Encode(picture.image, png, error) ||
            !WriteFile(folder + "/" + picture.name + ".png", png)) {
            std::fprintf(stderr, "howtopictures: %s: %s\n", picture.name.c_str(),
                         error.empty() ? "cannot write" : error.c_str());
            return 1;
        }
        // Every picture gets its places file, empty where the window places nothing by it,
        // so the build knows every file it makes.
        std::string places;
        for (const auto& [key, fraction] : picture.places) {
            places += key + " " + std::to_string(fraction) + "\n";
        }
        if (!WriteFile(folder + "/" + picture.name + ".places",
                       std::vector<uint8_t>(places.begin(), places.end()))) {
            std::fprintf(stderr, "howtopictures: %s.places: cannot write\n", picture.name.c_str());
            return 1;
        }
    }
    return 0;
}
