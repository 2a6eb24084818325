#pragma once

#include <string>

enum class TMsgIcon { Information, Warning, Error, Confirmation };
enum class TMsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMsgAnswer { Ok, Cancel, Yes, No };

// Every message box of the program goes through this, so the Qt window, the terminal front end
// and a scripted double in tests can each answer it.
class TMessageBoxes {
public:
    virtual ~TMessageBoxes() = default;
    virtual TMsgAnswer MessageBox(const std::string& caption, const std::string& text,
                                  TMsgIcon icon, TMsgButtons buttons) = 0;
};
