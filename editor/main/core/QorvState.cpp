#include "QorvState.h"

#include "EditorSettings.h"

QorvState sQorv;
std::array<QVariant, 3> AllWork;

void QorvState::resetForStartUp()
{
    *this = QorvState();
    SearchStr.clear();
    WindowTopMost = -2;
    KeyDownMark = 0;
    OSType = 2;
    EditorSettings::program().reset();
}

void clearAllWork()
{
    for (QVariant &v : AllWork)
        v = QVariant();
}
