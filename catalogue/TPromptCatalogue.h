#pragma once

// What a message box shows and offers. The box itself is the front end's (TMessageBoxes).
enum class TMsgIcon { Information, Warning, Error, Confirmation };
enum class TMsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMsgAnswer { Ok, Cancel, Yes, No };

// The questions and notices a workflow puts to the technician, by id. A front end that answers
// without showing the text (the terminal, a test) goes by the id; the window shows the text.
enum class TPromptId {
    PaperReload,     // the printer reports a paper problem during a print
    RestartPrinter,  // after the market setting
    AbortFunction,   // the save dialog was cancelled
    CannotReadFile,  // the EEPROM dump could not be opened for writing
    JigRemoval,      // the shipment liquid exchange, after its EEPROM reset
    PowerOff,        // ... until the printer no longer answers
    DisconnectAc,    // ... at its end
    CrSpreadError,   // the CR motor measurement's samples lay too far apart
    CartridgesOut,   // the shipment liquid exchange, before its first drive
    JigOn,           // ... before the liquid is drawn through the jig
};

struct TPromptRow {
    TPromptId id;
    const char* caption;
    const char* text;
    TMsgIcon icon;
    TMsgButtons buttons;
    // It asks the technician to do something at the printer (pull out the cartridges, reload
    // the paper, switch off): with nobody there to do it, the workflow must not go on.
    bool atPrinter = false;
};

class TPromptCatalogue {
public:
    static const TPromptRow& Find(TPromptId id);
};
