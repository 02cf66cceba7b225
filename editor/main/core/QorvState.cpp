#include "QorvState.h"

QorvState sQorv;
std::array<QVariant, 3> AllWork;

void QorvState::resetForStartUp()
{
    *this = QorvState();
    SearchStr.clear();
    WindowTopMost = -2;
    DkgToolBar = false;
    KeyDownMark = 0;
    OSType = 2;
}

void clearAllWork()
{
    for (QVariant &v : AllWork)
        v = QVariant();
}
