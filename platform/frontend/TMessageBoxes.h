#pragma once

#include <string>

#include "catalogue/TPromptCatalogue.h"

// Every message box of the program goes through this, so the Qt window, the terminal front end
// and a scripted double in tests can each answer it.
class TMessageBoxes {
public:
    virtual ~TMessageBoxes() = default;
    virtual TMsgAnswer MessageBox(const std::string& caption, const std::string& text,
                                  TMsgIcon icon, TMsgButtons buttons) = 0;
    // A prompt of the catalogue, shown as its row says. A front end that answers some prompts
    // itself (the terminal) recognises them by id here; one that passes boxes on to another
    // passes this on too, so the id reaches the front end that answers.
    virtual TMsgAnswer Ask(TPromptId id) {
        const TPromptRow& prompt = TPromptCatalogue::Find(id);
        return MessageBox(prompt.caption, prompt.text, prompt.icon, prompt.buttons);
    }
};
