/*
 * Translates the program's own message box request into a QMessageBox, runs it modally and
 * translates the result back. MessageBox passes the same button set to three helpers: for the
 * buttons shown, for the default one and for the meaning of a box closed without a choice. An
 * answer therefore fits the set that was asked for.
 */
#include "app/TQtMessageBoxes.h"

#include <QMessageBox>

#include "console/TDisplayText.h"

namespace {

QMessageBox::Icon IconOf(TMsgIcon icon) {
    switch (icon) {
        case TMsgIcon::Information:
            return QMessageBox::Information;
        case TMsgIcon::Warning:
            return QMessageBox::Warning;
        case TMsgIcon::Error:
            return QMessageBox::Critical;
        case TMsgIcon::Confirmation:
            return QMessageBox::Question;
    }
    // Reached only by a value that no case names; the box then has no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(TMsgButtons buttons) {
    switch (buttons) {
        case TMsgButtons::Ok:
            return QMessageBox::Ok;
        case TMsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case TMsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case TMsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The first button is the default: Enter confirms.
QMessageBox::StandardButton DefaultOf(TMsgButtons buttons) {
    return buttons == TMsgButtons::Ok || buttons == TMsgButtons::OkCancel ? QMessageBox::Ok
                                                                          : QMessageBox::Yes;
}

// A box closed without a button (Esc where allowed) counts as its way out.
TMsgAnswer AnswerOf(int button, TMsgButtons buttons) {
    switch (button) {
        case QMessageBox::Ok:
            return TMsgAnswer::Ok;
        case QMessageBox::Yes:
            return TMsgAnswer::Yes;
        case QMessageBox::No:
            return TMsgAnswer::No;
        case QMessageBox::Cancel:
            return TMsgAnswer::Cancel;
        default:
            break;
    }
    // No known button was pressed, so the set decides: YesNo gives No, sets with a Cancel button
    // give Cancel, and a lone Ok can only mean Ok.
    switch (buttons) {
        case TMsgButtons::Ok:
            return TMsgAnswer::Ok;
        case TMsgButtons::YesNo:
            return TMsgAnswer::No;
        default:
            return TMsgAnswer::Cancel;
    }
}

}  // namespace

TMsgAnswer TQtMessageBoxes::MessageBox(const std::string& caption, const std::string& text,
                                       TMsgIcon icon, TMsgButtons buttons) {
    // The owner is held in a QPointer, which turns null when that window is destroyed; the box
    // then opens without a parent.
    QMessageBox box(IconOf(icon), TDisplayText::Dialog(caption), TDisplayText::Dialog(text),
                    ButtonsOf(buttons), owner_.data());
    box.setDefaultButton(DefaultOf(buttons));
    return AnswerOf(box.exec(), buttons);
}
