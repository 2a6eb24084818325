/*
 * Checks the command line's model key against the catalogue and its port name against the port
 * list, and keeps the model as a row position and the port as a name. The model is checked first,
 * and the first failure ends the check with a message that lists the valid choices where there are
 * any.
 */
#include "app/TBootPreselection.h"

#include <algorithm>
#include <vector>

#include "catalogue/TModelCatalogue.h"
#include "platform/ports/TPortCodes.h"
#include "platform/ports/TPortList.h"

namespace {

// "a, b and c".
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // The last name is joined with "and", the others with a comma: two names give "a and
            // b", one stands alone, and none gives an empty text.
            text += i + 1 == names.size() ? " and " : ", ";
        }
        text += names[i];
    }
    return text;
}

}  // namespace

bool TBootPreselection::Set(const std::string& modelKey, const std::string& port,
                            std::string& error, bool& listUnreadable) {
    // Clears an earlier choice first. The model is stored before the port is checked, so after a
    // port failure ModelChoice() can still hold a row; go by the return value.
    listUnreadable = false;
    modelChoice_ = -1;
    port_.clear();
    if (!modelKey.empty()) {
        const auto& models = TModelCatalogue::Rows();
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < models.size(); ++i) {
            // The loop runs on after a match, since the error message needs the keys of the whole
            // catalogue.
            keys.emplace_back(models[i].key);
            if (modelKey == models[i].key) {
                modelChoice_ = static_cast<int>(i);
            }
        }
        if (modelChoice_ < 0) {
            error = "unknown model \"" + modelKey + "\"; the models are " + Listed(keys) + ".";
            return false;
        }
    }
    if (!port.empty()) {
        std::vector<std::string> names;
        if (!TPortList::Enumerate(names)) {
            listUnreadable = true;
            error = "the port list cannot be read, so the port \"" + port + "\" cannot be chosen.";
            return false;
        }
        // Compared with the names ListedPortNames gives, because the boot window fills its list
        // from the same function and later looks the port up by that text.
        const std::vector<std::string> listed = TPortCodes::ListedPortNames(names);
        if (std::find(listed.begin(), listed.end(), port) == listed.end()) {
            error = "port \"" + port + "\" is not in the port list; " +
                    (listed.empty() ? std::string("the list is empty.")
                                    : "the ports are " + Listed(listed) + ".");
            return false;
        }
        port_ = port;
    }
    return true;
}
