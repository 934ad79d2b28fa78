// SPDX-License-Identifier: MIT
#pragma once
#include <stdexcept>
#include <string>

// Why a save or preference file cannot be used.
enum class SaveFileProblem {
    NotADatabase,   // the bytes are not a database at all
    Damaged,        // a database that fails its integrity check
    WrongContents,  // a database, but not one of this game's files
    NewerVersion,   // written by a newer version of the game
    NoPermission,   // cannot be read or written by this user
    NotAFile,       // the path names a folder or something else
    InUse,          // another running copy of the game holds it
    HeldByProgram,  // another program (not the game) has it locked
    CannotCreate,   // the file or its folder cannot be created
    WriteFailed,    // a save did not reach the disk
};

// Thrown when a file cannot be used. The game never overwrites or deletes
// such a file: it stops, and what() tells the player (in English and
// Japanese) which file it is and what to do about it.
class SaveFileError : public std::runtime_error {
public:
    SaveFileError(std::string path, SaveFileProblem problem, const std::string& detail = "");

    const std::string& Path() const { return path_; }
    SaveFileProblem Problem() const { return problem_; }

private:
    std::string path_;
    SaveFileProblem problem_;
};
