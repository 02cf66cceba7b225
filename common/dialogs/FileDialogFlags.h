#pragma once

// The open-file dialog bits that callers pass to the file dialogs. Kept apart
// from the dialog class so that code without widgets can build a request.
struct FileDialogFlags
{
    static constexpr int OFN_READONLY = 0x1;
    static constexpr int OFN_OVERWRITEPROMPT = 0x2;
    static constexpr int OFN_HIDEREADONLY = 0x4;
    static constexpr int OFN_PATHMUSTEXIST = 0x800;
    static constexpr int OFN_FILEMUSTEXIST = 0x1000;
    static constexpr int OFN_NOREADONLYRETURN = 0x8000;
};
