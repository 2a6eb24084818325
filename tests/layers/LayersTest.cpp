// The tree's layers as the includes draw them: every include points down a layer or stays in
// its own; the virtual printer reads nothing of the host side but platform/ and hexconv/; and
// no module (a .h with its .cpp) reaches itself again through the modules it includes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom up, as design.md and the README give them.
const std::vector<std::string> Layers = {"hexconv", "catalogue", "platform", "commands", "patterns",
                                         "eepcopy", "workflows", "console",  "record",   "scan",
                                         "guides",  "app",       "cli",      "vprinter", "tools"};
// The one header every shared library of the tree includes for its export macro.
const std::string ExportHeader = "platform/SvcExport.h";
// Circles left on purpose: the two pages of the A4 check how-to lead to each other (Next and
// Back).
const std::set<std::string> KnownCircles = {
    "guides/THowToCheckA4Pad2Form guides/THowToCheckA4PatForm"};

int Rank(const std::string& layer) {
    const auto it = std::find(Layers.begin(), Layers.end(), layer);
    return it == Layers.end() ? -1 : static_cast<int>(it - Layers.begin());
}

// An include as a rule sees it: which file, and what it includes.
struct TInclude {
    std::string file;
    std::string target;
};

std::vector<TInclude> TreeIncludes() {
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<TInclude> all;
    const fs::path root = SVC_SOURCE_DIR;
    for (const std::string& layer : Layers) {
        if (!fs::exists(root / layer)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".c")) {
                continue;
            }
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (std::regex_search(line, m, include) &&
                    Rank(m[1].str().substr(0, m[1].str().find('/'))) >= 0) {
                    all.push_back({file, m[1].str()});
                }
            }
        }
    }
    return all;
}

std::string LayerOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

std::string ModuleOf(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

// Whether an include of a file in layer from into layer to keeps the layers.
bool Allowed(const std::string& from, const std::string& to) {
    if (from == "vprinter") {
        return to == "vprinter" || to == "platform" || to == "hexconv";
    }
    if (to == "vprinter") {
        return from == "tools";
    }
    return Rank(to) <= Rank(from);
}

std::vector<std::string> LayerBreaches(const std::vector<TInclude>& includes) {
    std::vector<std::string> breaches;
    for (const TInclude& i : includes) {
        if (i.target != ExportHeader && !Allowed(LayerOf(i.file), LayerOf(i.target))) {
            breaches.push_back(i.file + " includes " + i.target);
        }
    }
    return breaches;
}

// The strongly connected sets of two or more modules, each as its sorted names.
std::set<std::string> Circles(const std::vector<TInclude>& includes) {
    std::map<std::string, std::set<std::string>> edges;
    for (const TInclude& i : includes) {
        if (ModuleOf(i.file) != ModuleOf(i.target)) {
            edges[ModuleOf(i.file)].insert(ModuleOf(i.target));
        }
    }
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::set<std::string> circles;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        for (const std::string& w : edges[v]) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] == index[v]) {
            std::set<std::string> members;
            std::string w;
            do {
                w = stack.back();
                stack.pop_back();
                onStack.erase(w);
                members.insert(w);
            } while (w != v);
            if (members.size() > 1) {
                std::ostringstream names;
                for (const std::string& m : members) {
                    names << (names.tellp() > 0 ? " " : "") << m;
                }
                circles.insert(names.str());
            }
        }
    };
    std::vector<std::string> modules;
    for (const auto& [from, to] : edges) {
        modules.push_back(from);
    }
    for (const std::string& m : modules) {
        if (!index.count(m)) {
            visit(m);
        }
    }
    return circles;
}

TEST(Layers, RulesCatchWhatTheyAreFor) {
    const std::vector<TInclude> fixture = {
        {"commands/A.cpp", "patterns/B.h"},       // up a layer
        {"console/C.cpp", "vprinter/D.h"},        // the program reading the printer
        {"vprinter/E.cpp", "commands/F.h"},       // the printer reading the host side
        {"vprinter/G.cpp", "platform/wire/H.h"},  // allowed
        {"tools/I.cpp", "vprinter/J.h"},          // allowed
        {"hexconv/K.h", "platform/SvcExport.h"},  // allowed
        {"vprinter/L.cpp", "vprinter/M.h"},       // L -> M -> N -> L
        {"vprinter/M.h", "vprinter/N.h"},        {"vprinter/N.cpp", "vprinter/L.h"},
    };
    EXPECT_EQ(LayerBreaches(fixture),
              (std::vector<std::string>{"commands/A.cpp includes patterns/B.h",
                                        "console/C.cpp includes vprinter/D.h",
                                        "vprinter/E.cpp includes commands/F.h"}));
    EXPECT_EQ(Circles(fixture), (std::set<std::string>{"vprinter/L vprinter/M vprinter/N"}));
}

TEST(Layers, EveryIncludePointsDownOrStaysInItsLayer) {
    const std::vector<TInclude> includes = TreeIncludes();
    ASSERT_GT(includes.size(), 100u) << "the tree was not found at " << SVC_SOURCE_DIR;
    EXPECT_EQ(LayerBreaches(includes), std::vector<std::string>{});
}

TEST(Layers, NoModuleReachesItselfAgain) {
    const std::set<std::string> circles = Circles(TreeIncludes());
    std::vector<std::string> unknown, gone;
    std::set_difference(circles.begin(), circles.end(), KnownCircles.begin(), KnownCircles.end(),
                        std::back_inserter(unknown));
    std::set_difference(KnownCircles.begin(), KnownCircles.end(), circles.begin(), circles.end(),
                        std::back_inserter(gone));
    EXPECT_EQ(unknown, std::vector<std::string>{});
    EXPECT_EQ(gone, std::vector<std::string>{}) << "a circle left on purpose is gone: strike it";
}

}  // namespace
