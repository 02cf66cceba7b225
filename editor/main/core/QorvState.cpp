#include "QorvState.h"

#include "EditorSettings.h"

QorvState sQorv;
std::array<QVariant, 3> AllWork;

void QorvState::resetForStartUp()
{
    *this = QorvState();
    NawPath.clear();
    NawFileName.clear();
    SearchStr.clear();
    WindowTopMost = -2;
    TextChanged = false;
    KeyDownMark = 0;
    OSType = 2;
    EditorSettings::program().reset();
}

void clearAllWork()
{
    for (QVariant &v : AllWork)
        v = QVariant();
}
