#pragma once

// Every text the program shows or says to the operator, in one table: the
// message boxes (German / English, "\r\r" between statement and consequence)
// and the lines on standard error. "%1" stands for what is filled in when
// shown (a folder, a file, a count). The operator's manual is checked
// against this table, so every text shown is taken from here.
enum class Message {
    noBeltSpeedSaving,
    fileExists,
    parameterFileNotSaved,
    parameterFileUnconfirmed,
    parameterFileDamaged,
    wrongProgramName,
    wrongProgramVersion,
    wrongMachineType,
    wrongGearRatio,
    noBeltSpeedPrinting,
    printFileNotSaved,
    printFileUnconfirmed,
    printFileDamaged,
    printFileExists,
    folderNotFound,
    noDisplay,
    tooManyFiles,
    notALocalFile,
    tryHelp,
    cannotWriteOutput,
};

constexpr int messageCount = static_cast<int>(Message::cannotWriteOutput) + 1;

// UTF-8.
const char* messageText(Message message);
