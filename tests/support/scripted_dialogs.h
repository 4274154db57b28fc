#pragma once

#include "platform/dialogs.h"

#include <ostream>
#include <string>
#include <vector>

// Plays the operator: answers every file dialog with one path and every
// question with one answer, and records what the commands asked and showed.
struct ScriptedDialogs {
    struct Box {
        std::string title;
        std::string text;
    };

    QString chosenPath;
    bool answerYes = false;
    int printDialogs = 0; // the print dialog is always cancelled

    std::vector<FileDialogRequest> saveRequests;
    std::vector<FileDialogRequest> openRequests;
    std::vector<Box> messages;
    std::vector<Box> questions;

    Dialogs dialogs()
    {
        Dialogs d;
        d.chooseSaveFile = [this](const FileDialogRequest& request) {
            saveRequests.push_back(request);
            return chosenPath;
        };
        d.chooseOpenFile = [this](const FileDialogRequest& request) {
            openRequests.push_back(request);
            return chosenPath;
        };
        d.showMessage = [this](const std::string& title, const std::string& text) {
            messages.push_back({title, text});
        };
        d.askYesNo = [this](const std::string& title, const std::string& text) {
            questions.push_back({title, text});
            return answerYes;
        };
        d.runPrintDialog = [this](QPrinter&) {
            ++printDialogs;
            return false;
        };
        return d;
    }
};

inline bool operator==(const ScriptedDialogs::Box& a, const ScriptedDialogs::Box& b)
{
    return a.title == b.title && a.text == b.text;
}

// Readable failure output for message texts with CR and non-ASCII bytes.
inline void PrintTo(const ScriptedDialogs::Box& box, std::ostream* os)
{
    *os << "{title \"" << box.title << "\", text ";
    for (const char c : box.text) {
        if (c == '\r')
            *os << "\\r";
        else if (static_cast<unsigned char>(c) >= 0x80)
            *os << "\\x" << std::hex << (static_cast<unsigned>(c) & 0xFFu) << std::dec;
        else
            *os << c;
    }
    *os << "}";
}
