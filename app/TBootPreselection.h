#pragma once

#include <string>

// The model and port the command line chose for the boot window (svcadjust --model KEY --port
// NAME): checked against the model catalogue and the port list before any window opens.
class TBootPreselection {
public:
    // Takes the choice; an empty key or name chooses nothing. False, with a message naming
    // the valid ones, for a model the catalogue does not have or a port the list does not
    // show; listUnreadable tells the port list could not be read at all.
    bool Set(const std::string& modelKey, const std::string& port, std::string& error,
             bool& listUnreadable);

    // The model's position in the boot window's list, -1 for none.
    [[nodiscard]] int ModelChoice() const { return modelChoice_; }
    // The port's name as the list shows it, empty for none.
    [[nodiscard]] const std::string& Port() const { return port_; }

private:
    int modelChoice_ = -1;
    std::string port_;
};
