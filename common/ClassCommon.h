#pragma once

#include "CommonPaths.h"
#include "CommonSettings.h"
#include "CommonShell.h"
#include "CommonText.h"

// The common services of every program: settings files, text files and
// strings, paths and the file system, and shell, system and window services.
// The class keeps no state; each program holds one instance (the editor's is
// the global c1).
class ClassCommon : public CommonSettings, public CommonText, public CommonPaths, public CommonShell
{
};
