// SPDX-License-Identifier: MIT
#include "platform/SaveWrites.h"

namespace {
SaveWriteListener& Listener() {
    static SaveWriteListener listener;
    return listener;
}
}  // namespace

void ListenForSaveWrites(SaveWriteListener listener) { Listener() = std::move(listener); }

void TellSaveWritten(const std::string& path) {
    if (Listener()) Listener()(path);
}
