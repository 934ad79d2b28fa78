// SPDX-License-Identifier: MIT
#include "platform/SaveFileError.h"

namespace {

// Both pointers refer to string literals, so copies of the struct stay valid for the whole run.
// Describe's texts are fragments without a final stop, which Message adds; Advice's are full
// sentences with their own punctuation.
struct ProblemText {
    const char* en;
    const char* ja;
};

ProblemText Describe(SaveFileProblem p) {
    switch (p) {
        case SaveFileProblem::NotADatabase: return {"it is not a save file", "セーブファイルではありません"};
        case SaveFileProblem::Damaged: return {"it is damaged", "ファイルが壊れています"};
        case SaveFileProblem::WrongContents: return {"it does not hold this game's data", "このゲームのデータではありません"};
        case SaveFileProblem::NewerVersion:
            return {"it was written by a newer version of the game", "新しいバージョンのゲームで保存されています"};
        case SaveFileProblem::NoPermission:
            return {"it cannot be read and written with your permissions", "読み書きする権限がありません"};
        case SaveFileProblem::NotAFile: return {"the path is not a regular file", "通常のファイルではありません"};
        case SaveFileProblem::InUse:
            return {"another running copy of the game is using it", "起動中の別のゲームが使用しています"};
        case SaveFileProblem::HeldByProgram:
            return {"another program has it open and locked", "別のプログラムが開いてロックしています"};
        case SaveFileProblem::CannotCreate:
            return {"it or its folder cannot be created", "ファイルまたはフォルダを作成できません"};
        case SaveFileProblem::WriteFailed: return {"the last change could not be saved", "最後の変更を保存できませんでした"};
    }
    return {"it cannot be used", "使用できません"};
}

ProblemText Advice(SaveFileProblem p) {
    switch (p) {
        case SaveFileProblem::NotADatabase:
        case SaveFileProblem::Damaged:
        case SaveFileProblem::WrongContents:
            return {"Move it away to start a new game, or restore a backup.",
                    "新しく始めるにはこのファイルを別の場所へ移すか、バックアップから戻してください。"};
        case SaveFileProblem::NewerVersion:
            return {"Play it with the newer version, or move it away to start a new game.",
                    "新しいバージョンで遊ぶか、新しく始めるにはこのファイルを別の場所へ移してください。"};
        case SaveFileProblem::NoPermission:
        case SaveFileProblem::NotAFile:
        case SaveFileProblem::CannotCreate: return {"Check the path and its permissions.", "場所と権限を確認してください。"};
        case SaveFileProblem::InUse:
            return {"Close the other copy of the game and start again.", "もう一方のゲームを終了してから起動し直してください。"};
        case SaveFileProblem::HeldByProgram:
            return {"Close the program that has it open (a database viewer, a backup or sync tool) and start again.",
                    "このファイルを開いているプログラム（データベースの閲覧ツール、バックアップや同期のツールなど）を"
                    "終了してから起動し直してください。"};
        case SaveFileProblem::WriteFailed:
            return {"Check that the disk has free space and can be written, then start again.",
                    "ディスクの空き容量と書き込み権限を確認してから起動し直してください。"};
    }
    return {"", ""};
}

// Damaged with the detail "x" reads: it is damaged (x). Move it away to start a new game, or
// restore a backup. An empty detail drops the brackets, and the Japanese line never shows the
// detail.
std::string Message(const std::string& path, SaveFileProblem p, const std::string& detail) {
    const ProblemText what = Describe(p);
    const ProblemText todo = Advice(p);
    std::string text = "Cannot use the game file \"" + path + "\": " + what.en;
    if (!detail.empty()) text += " (" + detail + ")";
    text += ". " + std::string(todo.en) + "\n";
    text += "ゲームのファイル「" + path + "」を使用できません: " + what.ja + "。" + todo.ja;
    return text;
}

}  // namespace

// The base class is initialized before the members, so Message still sees the whole path before it
// is moved into path_.
SaveFileError::SaveFileError(std::string path, SaveFileProblem problem, const std::string& detail)
    : std::runtime_error(Message(path, problem, detail)), path_(std::move(path)), problem_(problem) {}
